#pragma once
// The offer opened when a run cannot start (the popup registry's
// buyEnergyOrChallengeAttemptPopup), for a normal run or with the challenge
// event whose play button failed. It offers exactly what is missing:
//
//   energy 0, attempts left (or no event): the ad and energy buttons,
//     "NotEnoughAttemptsPopupOutOfEnergy", "NotEnoughAttemptsPopupEnergyIn",
//     the countdown at local now + the energy's regeneration time left;
//   energy, no free attempt: the attempts button ("+1", the attempt price),
//     "NotEnoughAttemptsPopupOutOfAttempts", "NewAttemptsIn", the countdown
//     at the event's nextAttemptsRefresh;
//   neither: the attempt-and-energy button, whose price is the attempt
//     price plus the energy surcharge (one item when both are one currency),
//     "NotEnoughAttemptsPopupOutOfAttemptsAndEnergy", "NewAttemptsIn";
//   energy and attempts: no button.
//
// A purchase that succeeds starts the challenge run (a normal run's offer
// closes and bounces the energy label). Payments, all with the source
// "BuyEnergyOrChallengeAttemptPopup": "AttemptPurchase" (the attempt price)
// and "AttemptAndEnergyPurchase" (the combined price, then one energy
// earned); energy purchases and videos go through the energy service.
//
// Paid once: a purchase is made only when the run it buys can start (the
// energy, with what the combined purchase adds, covers the run price);
// a start refused after the spend gives the price back (Earn, same source)
// and logs it. The first successful purchase of a showing latches the
// buttons until the popup shows again, so a second press while it closes
// spends nothing. A price that cannot be paid spends nothing and opens the
// shop scrolled to keys over this popup. The countdown's end refreshes the
// offer, or closes it once nothing is missing.

#include "economy/records/CurrencyItem.h"
#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "ui/core/PopupOf.h"
#include "ui/menu/IBuyEnergyOrChallengeAttemptPopup.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Analytics {
class IEventHubAnalytics;
}
namespace Vellgate::Economy {
class CurrencyParameters;
class IEnergyService;
class Wallet;
} // namespace Vellgate::Economy
namespace Vellgate::LiveOps::Events {
class IChallengeEvent;
}
namespace Vellgate::Online {
class IDateTimeProvider;
}
namespace Vellgate::Run {
class IGameController;
}
namespace Vellgate::UI::Core {
class Countdown;
class IUISystem;
class HorizontalLayout;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Menu::Challenges {

class BuyEnergyOrChallengeAttemptButtonUI;

// Closes the popups shown (at most MaxPopupsClosed), as a started run does.
constexpr int MaxPopupsClosed = 16;
void CloseShownPopups(Core::IUISystem& ui);

struct BuyEnergyOrChallengeAttemptPopupPayload {
    // Null: the offer of a normal run.
    std::shared_ptr<LiveOps::Events::IChallengeEvent> challengeEvent;
};

class BuyEnergyOrChallengeAttemptPopup : public Core::PopupOf<BuyEnergyOrChallengeAttemptPopupPayload>,
                                         public IBuyEnergyOrChallengeAttemptPopup {
public:
    using Payload = BuyEnergyOrChallengeAttemptPopupPayload;
    static constexpr const char* Source = "BuyEnergyOrChallengeAttemptPopup";
    static constexpr const char* PurchaseAttemptName = "AttemptPurchase";
    static constexpr const char* PurchaseAttemptAndEnergyName = "AttemptAndEnergyPurchase";

    BuyEnergyOrChallengeAttemptPopup() = default;
    BuyEnergyOrChallengeAttemptPopup(const BuyEnergyOrChallengeAttemptPopup& other);

    // Designer data.
    Engine::Label* headerText = nullptr;
    Engine::Label* descriptionText = nullptr;
    Core::HorizontalLayout* buttonsAlign = nullptr;
    BuyEnergyOrChallengeAttemptButtonUI* adButton = nullptr;
    BuyEnergyOrChallengeAttemptButtonUI* energyButton = nullptr;
    BuyEnergyOrChallengeAttemptButtonUI* attemptsButton = nullptr;
    BuyEnergyOrChallengeAttemptButtonUI* energyAndAttemptsButton = nullptr;
    Core::HorizontalLayout* timerLayout = nullptr;
    Core::HorizontalLayout* clockCountdownLayout = nullptr;
    Core::Countdown* countdown = nullptr;
    Engine::Label* timerDescriptiveText = nullptr;
    Economy::CurrencyParameters* energyParameter = nullptr;
    std::vector<Economy::CurrencyItem> freeCostItem;

    void ShowFor(std::shared_ptr<LiveOps::Events::IChallengeEvent> challengeEvent) override;

    void UpdatePopup();
    // The four buttons' actions.
    void GetEnergyForAd();
    void BuyEnergyForKeys();
    void BuyAttemptForKeys();
    void BuyAttemptAndEnergyForKeys();

    // The attempt's price (freeCostItem when the event's is empty), and the
    // combined price: first item plus the surcharge, one item when both are
    // of one currency, else both.
    std::vector<Economy::CurrencyItem> attemptCost() const;
    static std::vector<Economy::CurrencyItem> CombinedPrice(const Economy::CurrencyItem& first,
                                                            const Economy::CurrencyItem& energyCost);

    static void InitializeType(Engine::Provider<::Vellgate::Run::IGameController> gameController,
                               Engine::Provider<Economy::IEnergyService> energyService,
                               Engine::Provider<Online::IDateTimeProvider> dateTime,
                               Engine::Provider<Economy::Wallet> wallet,
                               Engine::Provider<Analytics::IEventHubAnalytics> eventHubAnalytics,
                               Engine::Provider<Core::IUISystem> uiSystem);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<BuyEnergyOrChallengeAttemptPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Hid() override;

private:
    bool CanBuy() const;
    // Whether the run price can be paid once `added` energy is earned.
    bool StartCanHappen(int added) const;
    bool TryBuyAttemptAndEnergy(const Economy::CurrencyItem& energyCost, std::vector<Economy::CurrencyItem>& paid);
    // True when the run started; false after the refund of `paid`.
    bool StartChallengeRun(const std::vector<Economy::CurrencyItem>& paid);
    void OpenShop();
    void ClosePopup();
    void CountdownFinished();
    int energyAmount() const;

    std::shared_ptr<::Vellgate::Run::IGameController> _gameController;
    std::shared_ptr<Economy::IEnergyService> _energyService;
    std::shared_ptr<Online::IDateTimeProvider> _dateTime;
    std::shared_ptr<Economy::Wallet> _wallet;
    std::shared_ptr<Analytics::IEventHubAnalytics> _eventHubAnalytics;
    std::shared_ptr<Core::IUISystem> _uiSystem;
    std::shared_ptr<LiveOps::Events::IChallengeEvent> _challengeEvent;
    bool _purchased = false;
    std::vector<Engine::Subscription> _buttonClicks;
    Engine::Subscription _countdownUpdated;
    Engine::Subscription _countdownFinished;
};

} // namespace Vellgate::UI::Menu::Challenges
