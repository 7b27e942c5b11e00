// The shield coin counter: it follows the running collection (rounded
// seconds x rate) and queues one payout feedback whose end credits the
// coins; without a HUD it queues nothing and the run's settling credits.

#include "ui/run/ShieldCoinPayout.h"

#include "../../interactables/ScriptedPowerupRun.h"
#include "../../run/FakeUISystem.h"
#include "TestUpgrades.h"
#include "crew/BonusEffectService.h"
#include "crew/ShieldCoinCollection.h"
#include "hideout/upgrades/Upgrade.h"
#include "interactables/ShieldPowerup.h"
#include "interactables/ShieldPowerupData.h"
#include "ui/run/IngamePayoutFeedback.h"

#include <gtest/gtest.h>

namespace {

using Vellgate::Interactables::PowerupOrigin;
using Vellgate::UI::Run::IngamePayoutFeedback;
using Vellgate::UI::Run::ShieldCoinPayout;

// A shield with its coin collection on a scripted run. The run's coins change just when something
// is credited, so they show who paid and how often.
struct Rig {
    Rig() {
        // At 2.5 coins per second a quarter of a second brings 0.625 coins, so the amounts fall
        // between whole numbers and the rounding matters.
        data.baseCoinsPerSecond = 2.5f;
        shield = std::make_shared<Vellgate::Interactables::ShieldPowerup>(
            TestSupport::MakeUpgrade({10.0f}), nullptr, &data, nullptr,
            std::make_shared<Vellgate::Crew::BonusEffectService>(), run);
        shield->RunStarted(nullptr);
    }
    // The shield is given this object's address, so it is declared before the shield and is
    // destroyed after it.
    Vellgate::Interactables::ShieldPowerupData data;
    std::shared_ptr<Vellgate::Tests::ScriptedRun> run = std::make_shared<Vellgate::Tests::ScriptedRun>();
    std::shared_ptr<Vellgate::Interactables::ShieldPowerup> shield;
};

TEST(ShieldCoinPayoutTest, CountsRoundedCoinsAndQueuesOneCreditingFeedback) {
    Rig rig;
    RunTest::FakeUISystem ui;
    ui.AnswerViewServices();
    IngamePayoutFeedback feedback;
    // The feedback is asked for through a callback, which lets the last test answer with null for
    // a run without a HUD.
    ShieldCoinPayout counter(*rig.shield, [&feedback] { return &feedback; });
    rig.shield->Start(PowerupOrigin::Pickup);
    EXPECT_TRUE(counter.counterShown());
    std::vector<int> amounts;
    auto changes = rig.shield->coinCollection()->onCollectedAmountChanged().Subscribe(
        [&](int amount) { amounts.push_back(amount); });
    // Six steps give 0.625, 1.25, 1.875, 2.5, 3.125 and 3.75 coins, rounded to 1, 1, 2, 3, 3 and
    // 4. The event comes just when the rounded amount changes, so four values are heard.
    for (int i = 0; i < 6; ++i)
        rig.shield->Update(0.25f);
    EXPECT_EQ(amounts, (std::vector<int>{1, 2, 3, 4})) << "0.625 rounds to 1, 1.875 to 2, 2.5 to 3";
    EXPECT_EQ(counter.shownAmount(), 4);

    rig.shield->End();
    EXPECT_FALSE(counter.counterShown());
    ASSERT_EQ(ui.PayoutsQueued().size(), 1u);
    EXPECT_EQ(ui.PayoutsQueued().front().feedbackText, "4");
    EXPECT_EQ(rig.run->coins, 0) << "credited when the feedback arrives";
    // The payout callback is called twice and the run is settled after it, yet the coins stay at
    // 4: the first credit uses up the amount, so neither a repeated callback nor the settling pays
    // again.
    ui.PayoutsQueued().front().onPayoutLoot();
    ui.PayoutsQueued().front().onPayoutLoot();
    rig.run->Settle();
    EXPECT_EQ(rig.run->coins, 4);
}

TEST(ShieldCoinPayoutTest, AShieldEndingWithNoCoinsStillQueuesAPayoutOfZero) {
    Rig rig;
    RunTest::FakeUISystem ui;
    ui.AnswerViewServices();
    IngamePayoutFeedback feedback;
    ShieldCoinPayout counter(*rig.shield, [&feedback] { return &feedback; });
    rig.shield->Start(PowerupOrigin::Pickup);
    // Ended without an update, the collection holds 0; the feedback is queued all the same and
    // crediting it adds nothing.
    rig.shield->End();
    ASSERT_EQ(ui.PayoutsQueued().size(), 1u);
    EXPECT_EQ(ui.PayoutsQueued().front().feedbackText, "0");
    ui.PayoutsQueued().front().onPayoutLoot();
    rig.run->Settle();
    EXPECT_EQ(rig.run->coins, 0);
}

TEST(ShieldCoinPayoutTest, WithoutAHudTheRunsSettlingCredits) {
    Rig rig;
    ShieldCoinPayout counter(*rig.shield, [] { return nullptr; });
    rig.shield->Start(PowerupOrigin::Pickup);
    rig.shield->Update(2.0f);
    // The run ends while the shield is still active. With no feedback to carry the 2 s * 2.5 = 5
    // coins, they wait for Settle.
    rig.shield->RunEnded();
    rig.run->Settle();
    EXPECT_EQ(rig.run->coins, 5);
}

} // namespace
