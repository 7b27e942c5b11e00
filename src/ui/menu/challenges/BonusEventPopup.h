#pragma once
// The popup of one running bonus event (the popup registry's
// bonusEventPopup): title and header art, the countdown to its end, the
// progress bar, and seven tier cards (six small, then the big one in the
// grid's eighth place, the seventh left empty by a placeholder made for the
// alignment and destroyed at the end of the frame).
//
// A claimable card claims its tier through the event, which pays it; the
// tier's rewards are then celebrated one after the other on the on-screen
// reward celebration (the icon flying from the card) by a routine on the
// global runner, with the touch blocker up and, for several rewards, the
// tap-to-continue label (a tap moves to the next reward). Season pass XP
// counts up on the season pass strip from its base to its paid amount; the
// blocker stays until the count-up ends. A tier the event no longer offers
// as claimable when tapped (the event ended, or it was claimed meanwhile)
// is neither claimed nor celebrated: the card takes the event's state.
//
// Countdown: "BonusEventTimerEndsIn" in the normal colour while more than
// _countdownEndsSoonThresholdInMinutes minutes are left, else
// "BonusEventTimerEndsSoon" in the warning colour; without an end
// "BonusEventTimerExpired" and the countdown hidden. When it finishes every
// card locks, the expired notice shows and its sound plays.
//
// The hammer bubble shows only for the hammer-earning event, when the
// crates opened today and the hammers held together reach the day's crate
// count. Hiding dismisses the celebration.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Handle.h"
#include "ui/core/LabelLocalization.h"
#include "ui/core/PopupOf.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Image;
class Label;
class RectTransform;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Economy {
class CurrencyData;
class Loot;
class Wallet;
} // namespace Vellgate::Economy
namespace Vellgate::LiveOps::Events {
class BonusEventReward;
class IBonusEvent;
} // namespace Vellgate::LiveOps::Events
namespace Vellgate::LiveOps::Progression {
class IDroneDeliveryManager;
class ISeasonPassService;
} // namespace Vellgate::LiveOps::Progression
namespace Vellgate::Online {
class IDateTimeProvider;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class ColorAsset;
class Countdown;
class SetGradientColor;
class SetGraphicColor;
class UISlider;
} // namespace Vellgate::UI::Core
namespace Vellgate::UI::Menu {
class IBriefPoster;
}
namespace Vellgate::UI::Presentation {
class OnScreenRewardCelebration;
}
namespace Vellgate::UI::Run {
class SeasonPassDisplay;
}

namespace Vellgate::UI::Menu::Challenges {

class BonusEventRewardCard;

struct BonusEventPopupPayload {
    LiveOps::Events::IBonusEvent* bonusEvent = nullptr;
};

class BonusEventPopup : public Core::PopupOf<BonusEventPopupPayload> {
public:
    using Payload = BonusEventPopupPayload;
    static constexpr const char* PopupProperty = "bonusEventPopup";
    static constexpr int SmallCards = 6;
    static constexpr float XpStepPause = 0.2f;

    BonusEventPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    BonusEventPopup(const BonusEventPopup& other);

    Core::BaseLayout* _cardsLayout = nullptr;
    Engine::SceneObject* _smallCardTemplate = nullptr; // holds a BonusEventRewardCard
    Engine::SceneObject* _bigCardTemplate = nullptr;   // holds a BonusEventRewardCard
    Engine::Label* _headerText = nullptr;
    Engine::SceneObject* _timerContainer = nullptr;
    Engine::Label* _countdownTextLabel = nullptr;
    Engine::Label* _countdownTimeLabel = nullptr;
    Core::SetGraphicColor* _countdownTimeLabelColorSetter = nullptr;
    Core::ColorAsset* _countdownTimeNormalColor = nullptr;
    Core::ColorAsset* _countdownTimeEndsSoonColor = nullptr;
    int _countdownEndsSoonThresholdInMinutes = 60;
    Core::Countdown* _countdown = nullptr;
    Engine::SceneObject* _countdownContainer = nullptr;
    Core::BaseLayout* _timeLeftLayout = nullptr;
    Core::BaseLayout* _footerLayout = nullptr;
    Core::UISlider* _progressSlider = nullptr;
    Engine::Image* _progressBarIcon = nullptr;
    Engine::Image* _eventHeaderImage = nullptr;
    Core::SetGradientColor* _headerGradientColorSetter = nullptr;
    Core::SetGraphicColor* _headerHighlightColorSetter = nullptr;
    Engine::SceneObject* _tooltipSpeechBubble = nullptr;
    Engine::SceneObject* _expiredContainer = nullptr;
    std::string _expiredSound;
    Run::SeasonPassDisplay* _seasonPassDisplay = nullptr;
    Presentation::OnScreenRewardCelebration* _onScreenRewardCelebration = nullptr;
    Engine::Label* _tapToContinueOnScreenCelebration = nullptr;
    Engine::SceneObject* _touchGrab = nullptr;
    // Fixed texts (the expired notice), set when loaded.
    std::vector<Core::LabelLocalization> _staticLocalizations;

    static void InitializeType(Engine::Provider<Online::IDateTimeProvider> dateTimeProvider,
                               Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPassService,
                               Engine::Provider<IBriefPoster> briefPoster, Engine::Provider<Economy::Wallet> wallet,
                               Engine::Provider<LiveOps::Progression::IDroneDeliveryManager> droneDeliveryManager,
                               Engine::Provider<Economy::CurrencyData> currencyData);
    static void ResetTypeForTests();

    // A card's onClick.
    void OnClaimReward(const LiveOps::Events::BonusEventReward& tier, Engine::RectTransform* iconTransform);
    // Bound to the tap that skips the reward being celebrated.
    void DismissOnScreenCelebration();
    void OnCountdownUpdated();
    void OnCountdownFinished();
    // Whether the hammer bubble shows for these numbers.
    static bool HammersCoverTheDay(int cratesOpened, int hammersHeld, int crateCount) {
        return cratesOpened + hammersHeld >= crateCount;
    }
    static bool EndsSoon(int minutesLeft, int thresholdInMinutes) { return minutesLeft <= thresholdInMinutes; }

    const std::vector<BonusEventRewardCard*>& cards() const { return _cards; }
    bool isCelebrating() const { return _isCelebrating; }
    bool isCountingXp() const { return _isCountingXp; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<BonusEventPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Hid() override;

private:
    void UpdateCountdownLabel();
    std::string Text(const std::string& key);
    static Engine::Routine CelebrateTier(Engine::Handle<BonusEventPopup> self, std::vector<Economy::Loot> rewards,
                                         Engine::RectTransform* iconTransform);
    static Engine::Routine CountXpUp(Engine::Handle<BonusEventPopup> self, int base, int total);

    std::vector<BonusEventRewardCard*> _cards;
    LiveOps::Events::IBonusEvent* _currentEvent = nullptr;
    std::shared_ptr<Online::IDateTimeProvider> _dateTimeProvider;
    std::shared_ptr<Economy::Wallet> _wallet;
    std::shared_ptr<LiveOps::Progression::IDroneDeliveryManager> _droneDelivery;
    std::shared_ptr<Economy::CurrencyData> _currencies;
    std::size_t _countdownCharacterCount = 0;
    std::string _eventExpiredString, _eventEndsInString, _eventEndsSoonString;
    bool _onScreenCelebrationDismissed = false;
    bool _isCountingXp = false;
    bool _isCelebrating = false;
    Engine::Subscription _countdownUpdated;
    Engine::Subscription _countdownFinished;
};

} // namespace Vellgate::UI::Menu::Challenges
