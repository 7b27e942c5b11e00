// The powerup kinds' own rules over a scripted run: the ground-only ends,
// the score boost added and taken once, the speed suit's phases, steps and
// charges, the shield's coin collection and how it is credited, the
// first-use unlock, and the micro-mission powerup's spawning.

#include "PowerupFixture.h"
#include "ScriptedPowerupRun.h"
#include "TestUnlocks.h"
#include "TestUpgrades.h"
#include "crew/ShieldCoinCollection.h"
#include "crew/ShieldCoinCollectionBonusEffect.h"
#include "crew/SpeedSuitExtraLifeBonusEffect.h"
#include "economy/records/IUnlock.h"
#include "economy/records/IUnlockService.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using Vellgate::Interactables::Powerup;
using Vellgate::Interactables::PowerupOrigin;
using Vellgate::Tests::PowerupFixture;
using Vellgate::Tests::ScriptedRun;
namespace Interactables = Vellgate::Interactables;
namespace Crew = Vellgate::Crew;

// The test compares only the key, so the unlock callback has nothing to do.
class KeyUnlock final : public Vellgate::Economy::IUnlock {
public:
    std::string unlockKey() const override { return "DoubleJumpDurationUpgrade"; }
    void OnUnlocked() override {}
};

// Every world and zone unlocked; keys as the test unlocks them.
class SetUnlocks final : public Vellgate::Tests::TestUnlocks {
public:
    SetUnlocks() {
        // Minus one has all its bits set, so a test for any single world flag succeeds.
        worlds = static_cast<Vellgate::Level::LevelWorld>(-1);
        zonesFollowWorlds = true;
    }
};

// An upgrade with a single tier, so its value does not depend on a tier being chosen.
std::shared_ptr<Vellgate::Hideout::Upgrades::Upgrade> Tier(float seconds) {
    return TestSupport::MakeUpgrade({seconds});
}

// Builds one powerup on a run of the test's own, outside the fixture's handler, so the test has to
// call Update itself. The powerup keeps the address of data, which therefore must be a field of
// the fixture and not a temporary.
template <class T>
std::shared_ptr<T> Kind(PowerupFixture& f, const Interactables::UnlockablePowerUpData& data,
                        const std::shared_ptr<ScriptedRun>& run, float seconds = 10.0f,
                        std::shared_ptr<Vellgate::Economy::IUnlockService> unlocks = nullptr) {
    auto kind = std::make_shared<T>(Tier(seconds), std::move(unlocks), &data, f.infinite, f.bonus, run);
    // Needed before Start, because a powerup refuses to start outside a run.
    kind->RunStarted(nullptr);
    return kind;
}

// Time running out is not enough to end these two kinds: they wait in the Active state with zero
// time left until an update finds the runner on the ground.
TEST(PowerupKindsTest, DoubleJumpAndSlowFallEndOnlyOnTheGround) {
    PowerupFixture f;
    auto run = std::make_shared<ScriptedRun>();
    std::vector<std::shared_ptr<Interactables::DurationPowerup>> kinds{
        Kind<Interactables::DoubleJumpPowerup>(f, f.data->_doubleJump, run),
        Kind<Interactables::SlowFallPowerup>(f, f.data->_slowFall, run)};
    for (auto& kind : kinds) {
        SCOPED_TRACE(kind->lowerCaseName());
        kind->Start(PowerupOrigin::Pickup);
        run->grounded = false;
        // Half a second past the 10 second tier. The time left is held at 0 and does not go to
        // -0.5.
        kind->Update(10.5f);
        EXPECT_EQ(kind->state(), Powerup::State::Active);
        EXPECT_EQ(kind->timeLeft(), 0.0f);
        // A second update in the air shows that the wait is not limited to one frame.
        kind->Update(0.1f);
        EXPECT_EQ(kind->state(), Powerup::State::Active);
        // Landing changes nothing by itself; the next update sees it and ends the powerup. The
        // flag also stays true for the second kind, which therefore starts on the ground.
        run->grounded = true;
        kind->Update(0.1f);
        EXPECT_EQ(kind->state(), Powerup::State::Inactive);
    }
}

// The run's boost begins at 1, and the start adds a power of 3 to make 4. The restart must leave
// it at 4 and not raise it to 7, and the end must bring it back to 1.
TEST(PowerupKindsTest, ARestartedScoreBoostAddsAndSubtractsItsPowerOnce) {
    PowerupFixture f;
    auto run = std::make_shared<ScriptedRun>();
    // Built without Kind because this constructor takes a second upgrade, whose tier value of 3 is
    // the power added to the run.
    auto boost = std::make_shared<Interactables::ScoreBoostPowerup>(Tier(10.0f), nullptr, &f.data->_scoreBoost,
                                                                    f.infinite, f.bonus, Tier(3.0f), run);
    boost->RunStarted(nullptr);
    run->scoreBoost = 1.0f;
    boost->Start(PowerupOrigin::Pickup);
    EXPECT_FLOAT_EQ(boost->power(), 3.0f);
    EXPECT_FLOAT_EQ(run->scoreBoost, 4.0f);
    // Leaves 4 of the 10 seconds, so the value of 10 checked after the second start can only come
    // from the timer being refilled.
    boost->Update(6.0f);
    boost->Start(PowerupOrigin::Pickup);
    EXPECT_FLOAT_EQ(run->scoreBoost, 4.0f);
    EXPECT_FLOAT_EQ(boost->timeLeft(), 10.0f);
    boost->Update(10.0f);
    EXPECT_EQ(boost->state(), Powerup::State::Inactive);
    EXPECT_FLOAT_EQ(run->scoreBoost, 1.0f);
}

// Runs a speed suit with known ramp numbers and records when its events fire. The suit points into
// the fixture's data, so the fixture has to outlive the rig, and the callbacks capture this, so
// the rig must stay in place.
struct SpeedSuitRig {
    explicit SpeedSuitRig(PowerupFixture& f) {
        auto& data = f.data->_speedSuit;
        // The added speed climbs to 10 in the first second, reaches 20 at 3 seconds, and then
        // grows by 1 per second. The cap of 100 is far above what a 10 second run reaches.
        data.initialSpeedIncrease = 10.0f;
        data.initialSpeedIncreaseDuration = 1.0f;
        data.minimumMaxSpeed = 20.0f;
        data.timeToReachMinimumMaxSpeed = 3.0f;
        data.speedIncreasePerSecond = 1.0f;
        data.maximumTotalSpeed = 100.0f;
        // The suit stays Active for this long after its time is up: it winds down from 10 to 11.5
        // seconds.
        data.durationToNormalityAfterPowerup = 1.5f;
        data.scoreBoostIncreaseSecondDelay = 2.0f;
        data.scoreBoostIncreasePerDelay = 1;
        suit = Kind<Interactables::SpeedSuitPowerup>(f, data, run);
        steps = suit->scoreBoostIncreased().Subscribe([this] { stepTimes.push_back(clock); });
        speedDowns = suit->speedingDown().Subscribe([this] { ++speedingDown; });
    }
    // Splits the time into frames of a quarter second, so 5.75 seconds is 23 updates. Adding 0.5
    // before the cast rounds to the nearest frame. A quarter is exact in binary, so the clock
    // gathers no error and the step times can be compared for equality.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 4.0f + 0.5f); ++i) {
            // The clock moves before the update so that an event raised inside it is recorded at
            // the time the frame ends.
            clock += 0.25f;
            suit->Update(0.25f);
        }
    }
    std::shared_ptr<ScriptedRun> run = std::make_shared<ScriptedRun>();
    std::shared_ptr<Interactables::SpeedSuitPowerup> suit;
    std::vector<float> stepTimes;
    int speedingDown = 0;
    float clock = 0.0f;
    // Declared last, so the subscriptions are destroyed before the counters and the suit they
    // refer to.
    Engine::Subscription steps, speedDowns;
};

TEST(PowerupKindsTest, ASpeedSuitRampsStepsThenWindsDownBeforeItEnds) {
    PowerupFixture f;
    SpeedSuitRig rig(f);
    rig.suit->Start(PowerupOrigin::Pickup);
    rig.Run(0.5f);
    EXPECT_FLOAT_EQ(rig.run->overrideSpeed, 20.0f + 5.0f); // linear ramp without a curve
    // Now at 2 seconds, midway between 10 at 1 second and 20 at 3 seconds, which gives 15.
    rig.Run(1.5f);
    EXPECT_FLOAT_EQ(rig.run->overrideSpeed, 20.0f + 15.0f); // halfway from I to M
    // Now at 4 seconds, one second past the end of the ramp: 20 + 1 = 21.
    rig.Run(2.0f);
    EXPECT_FLOAT_EQ(rig.run->overrideSpeed, 20.0f + 21.0f); // M + 1 per second after T
    // Stops at 9.75 seconds, one frame before the time is up. Three steps of 1 have been added by
    // then, hence a boost of 3.
    rig.Run(5.75f);
    EXPECT_EQ(rig.stepTimes, (std::vector<float>{4.0f, 6.0f, 8.0f}));
    EXPECT_FLOAT_EQ(rig.run->scoreBoost, 3.0f);
    EXPECT_FALSE(rig.suit->isSpeedingDown());
    rig.Run(0.25f);

    // At 10 s it speeds down: still Active, speed and boost given back.
    EXPECT_TRUE(rig.suit->isSpeedingDown());
    EXPECT_EQ(rig.suit->state(), Powerup::State::Active);
    EXPECT_EQ(rig.speedingDown, 1);
    EXPECT_FALSE(rig.run->overridden);
    EXPECT_FLOAT_EQ(rig.run->endTransition, 1.5f);
    EXPECT_FLOAT_EQ(rig.run->scoreBoost, 0.0f);
    // Reaches 11.25 seconds, a frame short of the 1.5 second wind-down, so the suit has to be
    // Active still.
    rig.Run(1.25f);
    EXPECT_EQ(rig.suit->state(), Powerup::State::Active);
    rig.Run(0.25f);
    EXPECT_EQ(rig.suit->state(), Powerup::State::Inactive);
    // The final end must not raise the event a second time.
    EXPECT_EQ(rig.speedingDown, 1);
}

// End called in the middle of a run has to return the boost gathered so far and announce the
// speeding down, just as running out of time does.
TEST(PowerupKindsTest, ASpeedSuitEndedFromOutsideGivesItsBoostBack) {
    PowerupFixture f;
    SpeedSuitRig rig(f);
    rig.suit->Start(PowerupOrigin::Pickup);
    // Long enough for the first step, at 4 seconds, so there is a boost of 1 to give back.
    rig.Run(4.0f);
    ASSERT_FLOAT_EQ(rig.run->scoreBoost, 1.0f);
    rig.suit->End();
    EXPECT_FLOAT_EQ(rig.run->scoreBoost, 0.0f);
    EXPECT_EQ(rig.speedingDown, 1);
}

// A suit that is winding down is still Active, yet a new start must not merely refill its timer:
// the wind-down is cancelled and the speed ramp begins again from zero.
TEST(PowerupKindsTest, ASpeedSuitRestartWhileSpeedingDownIsAFullActivation) {
    PowerupFixture f;
    SpeedSuitRig rig(f);
    rig.suit->Start(PowerupOrigin::Pickup);
    rig.Run(10.0f);
    ASSERT_TRUE(rig.suit->isSpeedingDown());
    rig.suit->Start(PowerupOrigin::Pickup);
    EXPECT_FALSE(rig.suit->isSpeedingDown());
    EXPECT_FLOAT_EQ(rig.suit->timeLeft(), 10.0f);
    rig.Run(0.5f);
    // Half a second into the new ramp gives 20 + 5, the same as after a first start.
    EXPECT_FLOAT_EQ(rig.run->overrideSpeed, 25.0f);
}

// With 0 extra lives the first hit ends the suit; with 1, the first hit is absorbed and the second
// ends it.
TEST(PowerupKindsTest, ExtraLivesOfTheSpeedSuitAbsorbHits) {
    for (int extraLives : {0, 1}) {
        SCOPED_TRACE(extraLives);
        PowerupFixture f;
        f.effects.Set<Crew::SpeedSuitExtraLifeBonusEffect>(extraLives);
        SpeedSuitRig rig(f);
        rig.suit->Start(PowerupOrigin::Pickup);
        // Uses up the extra lives, so the hit after the loop is the first with none left.
        for (int hit = 0; hit < extraLives; ++hit) {
            rig.suit->OnHit();
            EXPECT_EQ(rig.suit->state(), Powerup::State::Active);
        }
        rig.suit->OnHit();
        EXPECT_EQ(rig.suit->state(), Powerup::State::Inactive);
    }
}

// A shield collecting 2 coins per second, with the HUD's part played by the test. The credit
// callback is kept, not called, so a test decides when it runs, if at all.
struct ShieldRig {
    explicit ShieldRig(PowerupFixture& f, float seconds = 10.0f) {
        f.data->_shield.baseCoinsPerSecond = 2.0f;
        shield = Kind<Interactables::ShieldPowerup>(f, f.data->_shield, run, seconds);
        paid = shield->coinsPaidOut().Subscribe([this](int amount, const std::function<void()>& credit) {
            paidAmounts.push_back(amount);
            hudCredit = credit;
        });
    }
    std::shared_ptr<ScriptedRun> run = std::make_shared<ScriptedRun>();
    std::shared_ptr<Interactables::ShieldPowerup> shield;
    std::vector<int> paidAmounts;
    // Empty until a payout arrives, so it must be checked before it is called.
    std::function<void()> hudCredit;
    Engine::Subscription paid;
};

// Coins can be credited by the HUD callback, by the run's settlement, or by the end of the run,
// and whichever comes first must make the others add nothing.
TEST(PowerupKindsTest, TheShieldCollectsCoinsAndIsCreditedOnce) {
    struct Row {
        const char* name;
        bool endInRun;     // the shield ends (a hit, its time) before the run ends
        bool quit;         // the player quits as it ends
        bool hudRuns;      // the HUD's payout feedback reaches its end
        bool midRunSave;   // the run settles (the resume record) while the shield runs
        int creditedAtEnd; // before the HUD or the run's payout: a run's end counts them at once
        int credited;
    };
    // All rows collect 6 coins: 2 in the first second and 4 in the next two. Quitting forfeits
    // whatever has not been settled, which is 6 without a save and 4 with one.
    const Row rows[] = {
        {"a hit ends it, the HUD credits", true, false, true, false, 0, 6},
        {"a hit ends it, no HUD: the run's payout credits", true, false, false, false, 0, 6},
        {"still running when the run ends (death, pause to menu)", false, false, false, false, 6, 6},
        {"quit while it runs", false, true, false, false, 0, 0},
        {"saved for resume, then finished", false, false, true, true, 6, 6},
        {"saved for resume, then quit", false, true, false, true, 2, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PowerupFixture f;
        ShieldRig rig(f);
        rig.shield->Start(PowerupOrigin::Pickup);
        ASSERT_NE(rig.shield->coinCollection(), nullptr);
        rig.shield->Update(1.0f);
        // Settles after one second, when 2 coins are collected. Those 2 survive a later quit, and
        // they must not be added again when the run finishes with 6.
        if (row.midRunSave) rig.run->Settle();
        rig.shield->Update(2.0f);
        EXPECT_EQ(rig.shield->coinCollection()->amount(), 6);
        // Has to be set before the shield ends, since a quit must prevent the payout from being
        // announced at all.
        rig.run->quit = row.quit;
        // End leaves the coins waiting for the HUD or the settlement, while RunEnded credits them
        // at once, so the expected totals differ right after this step.
        if (row.endInRun) rig.shield->End();
        else rig.shield->RunEnded();
        EXPECT_EQ(rig.shield->coinCollection(), nullptr);
        EXPECT_EQ(rig.run->coins, row.creditedAtEnd);
        if (row.hudRuns && rig.hudCredit) rig.hudCredit();
        // Credits the payout if the HUD did not, as in the second row, and must add nothing if it
        // did.
        rig.run->Settle();
        // A late or repeated HUD callback must not raise the total.
        if (rig.hudCredit) rig.hudCredit();
        EXPECT_EQ(rig.run->coins, row.credited);
        EXPECT_EQ(rig.paidAmounts.size(), row.quit ? 0u : 1u);
    }
}

TEST(PowerupKindsTest, ShieldCollectionNeedsTheEndlessModeAndSurvivesARestart) {
    PowerupFixture f;
    ShieldRig rig(f);
    rig.run->normalMode = false;
    rig.shield->Start(PowerupOrigin::Pickup);
    EXPECT_EQ(rig.shield->coinCollection(), nullptr);
    rig.shield->End();

    rig.run->normalMode = true;
    // An effect of 1 on the base rate of 2 gives 3 coins per second.
    f.effects.Set<Crew::ShieldCoinCollectionBonusEffect>(1.0);
    rig.shield->Start(PowerupOrigin::Pickup);
    Crew::ShieldCoinCollection* collection = rig.shield->coinCollection();
    ASSERT_NE(collection, nullptr);
    EXPECT_FLOAT_EQ(collection->coinsPerSecond(), 3.0f);
    // Four seconds at 3 per second make 12 coins, which the restart has to keep while the timer
    // goes back to 10.
    rig.shield->Update(4.0f);
    rig.shield->Start(PowerupOrigin::Pickup);
    // Comparing the pointers shows that the restart kept the collection and did not swap in a new
    // one with the same amount.
    EXPECT_EQ(rig.shield->coinCollection(), collection);
    EXPECT_FLOAT_EQ(rig.shield->timeLeft(), 10.0f);
    EXPECT_EQ(collection->amount(), 12);
}

// Losing an infinite shield cancels its infinite time for the rest of the run. The next start uses
// the 10 second tier and counts down to 9 after one second, although the service still reports
// 100.
TEST(PowerupKindsTest, ALostShieldCountsDownEvenWhenInfinite) {
    PowerupFixture f;
    ShieldRig rig(f);
    f.infinite->secondsLeft["shieldpowerup"] = 100.0;
    rig.shield->Start(PowerupOrigin::Pickup);
    rig.shield->Update(1.0f);
    EXPECT_FLOAT_EQ(rig.shield->timeLeft(), 100.0f);
    // A shield with infinite time left should not appear as a pickup; once it is lost, pickups are
    // allowed again.
    EXPECT_FALSE(rig.shield->allowSpawn());
    rig.shield->End();
    EXPECT_TRUE(rig.shield->allowSpawn());
    rig.shield->Start(PowerupOrigin::Pickup);
    rig.shield->Update(1.0f);
    EXPECT_FLOAT_EQ(rig.shield->timeLeft(), 9.0f);
    // The loss is remembered for one run only, and starting the next run clears it.
    rig.shield->RunEnded();
    rig.shield->RunStarted(nullptr);
    EXPECT_FALSE(rig.shield->shieldLostThisRun());
}

// An upgrade without tiers gives a duration of 0. The start itself is still accepted, and the
// first update, however short, ends the shield.
TEST(PowerupKindsTest, AShieldWithoutATierEndsOnItsFirstUpdate) {
    PowerupFixture f;
    auto run = std::make_shared<ScriptedRun>();
    auto shield = std::make_shared<Interactables::ShieldPowerup>(
        std::make_shared<Vellgate::Hideout::Upgrades::Upgrade>(), nullptr, &f.data->_shield, f.infinite, f.bonus, run);
    shield->RunStarted(nullptr);
    shield->Start(PowerupOrigin::Pickup);
    EXPECT_EQ(shield->duration(), 0.0f);
    shield->Update(0.01f);
    EXPECT_EQ(shield->state(), Powerup::State::Inactive);

    // The short duration comes from the shield's data, so it works even when the upgrade has no
    // tier.
    shield->ToggleShortDuration(true);
    shield->Start(PowerupOrigin::Pickup);
    EXPECT_FLOAT_EQ(shield->duration(), f.data->_shield.shortDuration);
}

// The powerup is started twice per case. Outside a tutorial only the first use may unlock and
// report; in a tutorial neither use does.
TEST(PowerupKindsTest, TheFirstUseUnlocksTheUpgradeOutsideTutorials) {
    for (bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial);
        PowerupFixture f;
        f.data->_doubleJump.doubleJumpDurationAnalyticsName = "DoubleJumpDuration";
        auto run = std::make_shared<ScriptedRun>();
        run->tutorial = tutorial;
        auto unlocks = std::make_shared<SetUnlocks>();
        auto upgrade = Tier(10.0f);
        upgrade->unlockAsset = std::make_shared<KeyUnlock>();
        auto jump = std::make_shared<Interactables::DoubleJumpPowerup>(upgrade, unlocks, &f.data->_doubleJump,
                                                                       f.infinite, f.bonus, run);
        jump->RunStarted(nullptr);
        jump->Start(PowerupOrigin::Pickup);
        jump->End();
        jump->Start(PowerupOrigin::Pickup);
        EXPECT_EQ(unlocks->keys.count("DoubleJumpDurationUpgrade"), tutorial ? 0u : 1u);
        // The reports form a list, so a repeat on the second use would show up here as a second
        // entry.
        EXPECT_EQ(run->unlockReports,
                  tutorial ? std::vector<std::string>{} : std::vector<std::string>{"DoubleJumpDuration"});
    }
}

// The same powerup object changes its answer when the run's flag changes, so the flag has to be
// read on each call and not stored at construction.
TEST(PowerupKindsTest, MicroMissionPickupsSpawnOnceMissionsAreUnlocked) {
    PowerupFixture f;
    auto run = std::make_shared<ScriptedRun>();
    Interactables::MicroMissionPowerup powerup(nullptr, nullptr, f.infinite, run);
    EXPECT_FALSE(powerup.allowSpawn());
    run->microMissions = true;
    EXPECT_TRUE(powerup.allowSpawn());
    // It was built without an upgrade, so there is nothing to offer.
    EXPECT_FALSE(powerup.allowUpgrade());
}

} // namespace
