// The buy-energy-or-attempt offer as the running game opens it for a
// challenge (its play button's event) and for a normal run: what it offers
// by energy and attempts, the prices (the attempt and energy surcharge as
// one item of one currency), and the money: each purchase paid once with
// its source and purchase name, the attempt counted once, a double tap
// paying once, a refused price changing nothing and opening the shop at
// keys, a start that cannot happen giving the price back, and a kill right
// after a purchase leaving the balances consistent.

#include "ChallengePopupFlow.h"
#include "StartupHarness.h"
#include "ViewsFlow.h"
#include "app/root/Service.h"
#include "app/states/AppLoadingStatePayload.h"
#include "economy/EnergyData.h"
#include "economy/IEnergyService.h"
#include "economy/Wallet.h"
#include "economy/records/CurrencyItem.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "online/IDateTimeProvider.h"
#include "run/ChallengeGameMode.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "shop/views/ShopPopup.h"
#include "ui/core/Countdown.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/menu/challenges/BuyEnergyOrChallengeAttemptButtonUI.h"
#include "ui/menu/challenges/BuyEnergyOrChallengeAttemptPopup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Vellgate;
using App::Root::Service;
using Tests::ScriptedChallengeEvent;
using Tests::ViewsFlow;
using UI::Menu::Challenges::BuyEnergyOrChallengeAttemptButtonUI;
using UI::Menu::Challenges::BuyEnergyOrChallengeAttemptPopup;

namespace {

class BuyPopupFlow {
public:
    explicit BuyPopupFlow(const std::string& name) : flow(name) {}

    bool StartAtMenu() {
        if (!flow.harness.PrepareReturningPlayer()) return false;
        Engine::Random::ResetShared(7);
        flow.Start();
        if (flow.harness.StepUntilMenu(600) < 0) return false;
        if (!flow.StepUntil([this] { return flow.MainScreenInFront(); }, 300)) return false;
        energy = Service::Get<Economy::IEnergyService>();
        wallet = Service::Get<Economy::Wallet>();
        keys = energy->energyCost().type();
        event = ScriptedChallengeEvent::TimeTrial();
        return event && keys;
    }
    void SetEnergy(int amount) {
        energy->FillEnergy();
        while (energy->energyAmount() > amount && energy->TryConsumeEnergy()) {
        }
    }
    void SetKeys(int amount) {
        const int held = wallet->GetCurrencyAmount(*keys);
        if (held < amount) wallet->Earn("Test", {Economy::CurrencyItem(keys, amount - held)});
        if (held > amount) {
            ASSERT_TRUE(wallet->TrySpend("Test", "Test", {Economy::CurrencyItem(keys, held - amount)}));
        }
    }
    int Keys() const { return wallet->GetCurrencyAmount(*keys); }
    BuyEnergyOrChallengeAttemptPopup& Popup() {
        return flow.Ui().popups().Get<BuyEnergyOrChallengeAttemptPopup>("buyEnergyOrChallengeAttemptPopup");
    }
    // Opens the offer and waits until it is in front.
    bool Open(std::shared_ptr<LiveOps::Events::IChallengeEvent> forEvent) {
        Popup().ShowFor(std::move(forEvent));
        return flow.StepUntil([this] { return flow.Ui().currentPopup() == &Popup() && ViewsFlow::Settled(&Popup()); },
                              120);
    }
    bool CloseAll() {
        flow.Ui().CloseAllPopups();
        return flow.StepUntil([this] { return flow.Ui().currentPopup() == nullptr; }, 120);
    }
    static bool Shown(const BuyEnergyOrChallengeAttemptButtonUI* button) {
        return button && button->sceneObject()->activeSelf();
    }
    static std::string Text(const Engine::Label* label) { return label ? label->text() : "<none>"; }

    ViewsFlow flow;
    std::shared_ptr<Economy::IEnergyService> energy;
    std::shared_ptr<Economy::Wallet> wallet;
    Economy::CurrencyParameters* keys = nullptr;
    std::shared_ptr<ScriptedChallengeEvent> event;
};

struct OfferRow {
    const char* name;
    int energy;
    bool challenge;
    int attemptsMade;
    bool ad, energyOffer, attempt, attemptAndEnergy;
    const char* description;
    const char* timer;
    // Where the countdown ends: at the event's next refresh, else at the
    // next energy.
    bool untilRefresh;
};

} // namespace

// The four states of the table, and the normal run's offer. The
// surcharge is 5 keys and the attempt costs 10 keys: the attempt button
// shows "+1" and 10, the combined one "+1" and 15.
TEST(ChallengeBuyPopupStartup, TheOfferShowsWhatIsMissingWithItsTextsPricesAndCountdown) {
    BuyPopupFlow f("buy-popup-states");
    ASSERT_TRUE(f.StartAtMenu());
    auto payload = Service::Get<App::States::AppLoadingStatePayload>();
    payload->energyData->_priceIncreaseForChallengeAttemptWithEnergy = Economy::CurrencyItem(f.keys, 5);
    f.event->attemptCost = {Economy::CurrencyItem(f.keys, 10)};
    auto clock = Service::Get<Online::IDateTimeProvider>();

    const OfferRow rows[] = {
        {"no energy, attempts left", 0, true, 2, true, true, false, false, "Your energy refills over time.",
         "Next energy in", false},
        {"energy, no free attempt", 3, true, 3, false, false, true, false, "Today's free attempts are used up.",
         "New attempts in", true},
        {"neither", 0, true, 3, false, false, false, true, "No free attempt and no energy left.", "New attempts in",
         true},
        {"normal run without energy", 0, false, 0, true, true, false, false, "Your energy refills over time.",
         "Next energy in", false},
    };
    for (const OfferRow& row : rows) {
        SCOPED_TRACE(row.name);
        f.SetEnergy(row.energy);
        f.event->attemptsMade = row.attemptsMade;
        ASSERT_TRUE(f.Open(row.challenge ? f.event : nullptr));
        BuyEnergyOrChallengeAttemptPopup& popup = f.Popup();
        EXPECT_EQ(BuyPopupFlow::Text(popup.headerText), "Not enough to play");
        EXPECT_EQ(BuyPopupFlow::Shown(popup.adButton), row.ad);
        EXPECT_EQ(BuyPopupFlow::Shown(popup.energyButton), row.energyOffer);
        EXPECT_EQ(BuyPopupFlow::Shown(popup.attemptsButton), row.attempt);
        EXPECT_EQ(BuyPopupFlow::Shown(popup.energyAndAttemptsButton), row.attemptAndEnergy);
        EXPECT_EQ(BuyPopupFlow::Text(popup.descriptionText), row.description);
        EXPECT_EQ(BuyPopupFlow::Text(popup.timerDescriptiveText), row.timer);
        const Engine::DateTime expectedEnd = row.untilRefresh ? f.event->nextAttemptsRefresh().ToLocalTime()
                                                              : clock->now() + f.energy->regenerationTimeRemaining();
        EXPECT_LE(std::abs((popup.countdown->end() - expectedEnd).totalSeconds()), 2.0);
        if (row.ad) {
            EXPECT_EQ(BuyPopupFlow::Text(popup.adButton->runCurrencyGainedAmountLabel), "+1");
        }
        if (row.energyOffer) {
            EXPECT_EQ(BuyPopupFlow::Text(popup.energyButton->runCurrencyGainedAmountLabel), "+5");
            EXPECT_EQ(BuyPopupFlow::Text(popup.energyButton->costAmountLabel), "2");
        }
        if (row.attempt) {
            EXPECT_EQ(BuyPopupFlow::Text(popup.attemptsButton->runCurrencyGainedAmountLabel), "+1");
            EXPECT_EQ(BuyPopupFlow::Text(popup.attemptsButton->costAmountLabel), "10");
        }
        if (row.attemptAndEnergy) {
            EXPECT_EQ(BuyPopupFlow::Text(popup.energyAndAttemptsButton->runCurrencyGainedAmountLabel), "+1");
            EXPECT_EQ(BuyPopupFlow::Text(popup.energyAndAttemptsButton->costAmountLabel), "15");
        }
        ASSERT_TRUE(f.CloseAll());
    }
}

// The combined price: one item when the surcharge is of the attempt's
// currency, both items otherwise.
TEST(ChallengeBuyPopupStartup, TheCombinedPriceIsOneItemPerCurrency) {
    BuyPopupFlow f("buy-popup-price");
    ASSERT_TRUE(f.StartAtMenu());
    Economy::CurrencyParameters* energyCurrency = f.energy->runPrice().type();
    struct Row {
        const char* name;
        Economy::CurrencyItem surcharge;
        std::vector<Economy::CurrencyItem> price;
    };
    const Row rows[] = {
        {"same currency", {f.keys, 5}, {{f.keys, 15}}},
        {"no surcharge", {f.keys, 0}, {{f.keys, 10}}},
        {"another currency", {energyCurrency, 5}, {{f.keys, 10}, {energyCurrency, 5}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(BuyEnergyOrChallengeAttemptPopup::CombinedPrice({f.keys, 10}, row.surcharge), row.price);
    }
}

// The combined purchase with a double tap: one spend of 15 keys with its
// source and purchase name, one energy earned and spent by the start, the
// attempt counted once, the challenge run under way.
TEST(ChallengeBuyPopupStartup, TheAttemptAndEnergyArePaidOnceAndStartTheChallengeRun) {
    BuyPopupFlow f("buy-popup-combined");
    ASSERT_TRUE(f.StartAtMenu());
    auto payload = Service::Get<App::States::AppLoadingStatePayload>();
    payload->energyData->_priceIncreaseForChallengeAttemptWithEnergy = Economy::CurrencyItem(f.keys, 5);
    f.event->attemptCost = {Economy::CurrencyItem(f.keys, 10)};
    f.event->attemptsMade = 3;
    f.SetEnergy(0);
    ASSERT_NO_FATAL_FAILURE(f.SetKeys(30));
    std::vector<std::string> changes;
    Engine::Subscription heard =
        f.wallet->onChanged().Subscribe([&changes](const std::string& source) { changes.push_back(source); });
    ASSERT_TRUE(f.Open(f.event));

    const Engine::Vector2 button = ViewsFlow::CentreOf(*f.Popup().energyAndAttemptsButton);
    f.flow.tap(button);
    f.flow.tap(button);
    f.flow.Step(2);
    EXPECT_EQ(f.Keys(), 15) << "paid once";
    EXPECT_EQ(f.energy->energyAmount(), 0) << "the one energy bought is the run's";
    EXPECT_EQ(f.event->attemptsCounted, 1);
    EXPECT_EQ(changes, (std::vector<std::string>{"BuyEnergyOrChallengeAttemptPopup", "BuyEnergyOrChallengeAttemptPopup",
                                                 "EnergyService"}));
    auto* run = Service::Get<Run::IGameController>()->currentRun();
    ASSERT_NE(run, nullptr);
    EXPECT_NE(dynamic_cast<Run::ChallengeGameMode*>(run->gameMode()), nullptr);
    EXPECT_TRUE(f.flow.StepUntil([&f] { return f.flow.InRun(); }, 120));
    EXPECT_EQ(f.flow.Ui().currentPopup(), nullptr);
}

// The attempt bought alone: a refused price spends nothing and opens the
// shop at keys over the offer; paid, it starts the run once; a start that
// cannot happen (the event's run has no mode) gives the price back, logs,
// and the next press pays (and is given back) again.
TEST(ChallengeBuyPopupStartup, ARefusedPriceOpensTheShopAndARunThatCannotStartIsRefunded) {
    BuyPopupFlow f("buy-popup-attempt");
    ASSERT_TRUE(f.StartAtMenu());
    f.event->attemptCost = {Economy::CurrencyItem(f.keys, 10)};
    f.event->attemptsMade = 3;
    f.SetEnergy(3);
    ASSERT_NO_FATAL_FAILURE(f.SetKeys(4));
    ASSERT_TRUE(f.Open(f.event));
    f.flow.Tap(ViewsFlow::CentreOf(*f.Popup().attemptsButton));
    EXPECT_EQ(f.Keys(), 4) << "nothing spent";
    EXPECT_EQ(f.event->attemptsCounted, 0);
    ASSERT_TRUE(
        f.flow.StepUntil([&f] { return dynamic_cast<Shop::ShopPopup*>(f.flow.Ui().currentPopup()) != nullptr; }, 120));
    auto* shop = dynamic_cast<Shop::ShopPopup*>(f.flow.Ui().currentPopup());
    EXPECT_TRUE(shop->payload().scrollToKeys());
    EXPECT_TRUE(shop->payload().shouldCloseAfterPurchase());
    EXPECT_TRUE(f.flow.Ui().IsPopupShown(f.Popup().internalCallbacks())) << "the offer stays below";
    ASSERT_TRUE(f.CloseAll());

    // No mode: the run cannot start.
    auto noMode = std::make_shared<ScriptedChallengeEvent>(*f.event);
    noMode->withoutMode = true;
    ASSERT_NO_FATAL_FAILURE(f.SetKeys(30));
    ASSERT_TRUE(f.Open(noMode));
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        f.flow.Tap(ViewsFlow::CentreOf(*f.Popup().attemptsButton));
        EXPECT_EQ(f.Keys(), 30) << "given back";
        EXPECT_EQ(noMode->attemptsCounted, 0);
        EXPECT_EQ(f.flow.Ui().currentPopup(), &f.Popup()) << "the offer stays";
    }
    ASSERT_TRUE(f.CloseAll());

    // Paid: 10 keys once, the attempt counted once.
    f.event->attemptsCounted = 0;
    ASSERT_TRUE(f.Open(f.event));
    {
        const Engine::Vector2 at = ViewsFlow::CentreOf(*f.Popup().attemptsButton);
        f.flow.tap(at);
        f.flow.tap(at);
        f.flow.Step(2);
    }
    EXPECT_EQ(f.Keys(), 20);
    EXPECT_EQ(f.event->attemptsCounted, 1);
    EXPECT_EQ(f.energy->energyAmount(), 2) << "the run spent its energy";
    EXPECT_TRUE(f.flow.StepUntil([&f] { return f.flow.InRun(); }, 120));
}

// A normal run's offer: energy bought for keys closes the offer without a run.
TEST(ChallengeBuyPopupStartup, BoughtEnergyClosesANormalRunsOffer) {
    BuyPopupFlow f("buy-popup-energy");
    ASSERT_TRUE(f.StartAtMenu());
    f.SetEnergy(0);
    ASSERT_NO_FATAL_FAILURE(f.SetKeys(5));
    ASSERT_TRUE(f.Open(nullptr));
    {
        const Engine::Vector2 at = ViewsFlow::CentreOf(*f.Popup().energyButton);
        f.flow.tap(at);
        f.flow.tap(at);
        f.flow.Step(2);
    }
    EXPECT_EQ(f.Keys(), 3) << "one energy purchase";
    EXPECT_EQ(f.energy->energyAmount(), 5);
    EXPECT_TRUE(f.flow.StepUntil([&f] { return f.flow.Ui().currentPopup() == nullptr; }, 120));
    EXPECT_FALSE(f.flow.InRun());
}
