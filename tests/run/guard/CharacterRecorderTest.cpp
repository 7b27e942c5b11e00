/*
 * Drives a CharacterRecorder with a fake runner and a fake level, and checks the trail of
 * positions it keeps and the actions it publishes. Each test places the runner, builds the
 * recorder through Make(), and then either moves the runner and calls DoUpdate() to take a sample,
 * or publishes on the fakes' events and reads what arrived in actions. Entries carry two places:
 * the runner's world position, and a zPosition ten units behind it, which is also the z that
 * actions are reported at.
 */
#include "run/guard/CharacterRecorder.h"

#include "../FakeLevel.h"
#include "../RunPowerups.h"
#include "engine/runtime/Runtime.h"
#include "interactables/DroneRidePowerup.h"
#include "interactables/PowerupHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using Recorder = Vellgate::Run::Guard::CharacterRecorder;
using Action = Recorder::CharacterAction;
using Vellgate::Interactables::DroneRidePowerup;
using Vellgate::Interactables::PowerupOrigin;
using Vellgate::Level::Paths::RelativeDirection;

class CharacterRecorderTest : public ::testing::Test {
protected:
    // The level is built on the runner, so the runner has to exist first.
    void SetUp() override {
        runtime = std::make_unique<Engine::Runtime>();
        runner = std::make_unique<RunTest::FakeRunner>();
        level = std::make_unique<RunTest::FakeLevel>(*runner);
    }
    // The recorder goes first because it was built on the runner and the level.
    void TearDown() override {
        recorder.reset();
        runner.reset();
        runtime.reset();
    }
    // Place the runner before calling this: the constructor already records an entry from where
    // the runner stands.
    Recorder& Make(float maxZ = 5.0f) {
        recorder = std::make_unique<Recorder>(*runner, level.get(), maxZ, 0.7f, powerups.get());
        sub = recorder->onCharacterAction().Subscribe(
            [this](float z, Action action) { actions.emplace_back(z, action); });
        return *recorder;
    }

    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<RunTest::FakeRunner> runner;
    std::unique_ptr<RunTest::FakeLevel> level;
    // Must be declared before powerups, whose initializer reads it. The test keeps this handle so
    // that it can drive the ride itself.
    std::shared_ptr<DroneRidePowerup> droneRide = RunTest::MakePowerup<DroneRidePowerup>();
    std::unique_ptr<Vellgate::Interactables::PowerupHandler> powerups =
        RunTest::HandlerInARun({.droneRide = droneRide});
    std::unique_ptr<Recorder> recorder;
    std::vector<std::pair<float, Action>> actions;
    Engine::Subscription sub;
};

TEST_F(CharacterRecorderTest, EntriesSitTenBehindAndJumpsScaleAboveTheLastGroundExceptOnJumpPads) {
    runner->Place({2, 0, 30});
    Recorder& r = Make();
    ASSERT_EQ(r.positionEntries().size(), 1u); // never empty from the start
    // The runner stands at z 30, so the entry is filed at 30 - 10 = 20, while its world position
    // keeps the true 30.
    EXPECT_FLOAT_EQ(r.latestZ(), 20.0f);
    EXPECT_FLOAT_EQ(r.positionEntries()[0].zPosition, 20.0f);
    EXPECT_EQ(r.positionEntries()[0].worldPosition, Engine::Vector3(2, 0, 30));

    // With a scale of 0.7 the first case gives 1 + (3 - 1) * 0.7 = 2.4, so a jump is replayed
    // lower than it was made.
    const struct {
        float y, ground;
        bool jumpPad;
        float recorded;
    } cases[] = {
        {3.0f, 1.0f, false, 1.0f + 2.0f * 0.7f}, // scaled above the last ground
        {3.0f, 1.0f, true, 3.0f},                // a jump pad keeps the true height
        {0.5f, 1.0f, false, 0.5f},               // below the last ground: as it is
    };
    float z = 30.0f;
    for (const auto& k : cases) {
        runner->groundHeight = k.ground;
        runner->jumpPad = k.jumpPad;
        runner->grounded = false;
        // The vertical speed reaches the recorder as a published value, so it has to be sent
        // before the update that stores it.
        runner->verticalSpeed.Publish(4.5f);
        runner->Place({2, k.y, z += 1.0f});
        r.DoUpdate();
        const auto& newest = r.positionEntries().back();
        EXPECT_FLOAT_EQ(newest.worldPosition.y, k.recorded) << k.y << " pad " << k.jumpPad;
        EXPECT_FALSE(newest.isGrounded);
        EXPECT_FLOAT_EQ(newest.verticalSpeed, 4.5f);
    }
}

TEST_F(CharacterRecorderTest, RetentionDropsEntriesAtLeastMaxZBehindTheNewest) {
    runner->Place({0, 0, 0});
    Recorder& r = Make(2.0f);
    // Samples lie at zPosition -10 to -7 in steps of 0.5. The one at -9 is exactly 2 behind the
    // newest and is dropped too, which leaves -8.5, -8, -7.5 and -7.
    for (int i = 1; i <= 6; ++i) {
        runner->Place({0, 0, 0.5f * static_cast<float>(i)});
        r.DoUpdate();
    }
    // Newest at z 3 - 10: kept while less than 2 behind (z 1.5 .. 3).
    ASSERT_EQ(r.positionEntries().size(), 4u);
    EXPECT_FLOAT_EQ(r.latestZ() - r.positionEntries().front().zPosition, 1.5f);
    // A runner standing still keeps every sample; a zero retention keeps the newest.
    Recorder none(*runner, level.get(), 0.0f, 0.7f, nullptr);
    // The constructor's entry is 0 behind the new one, which is not less than a retention of 0, so
    // it goes and only the new sample stays.
    none.DoUpdate();
    EXPECT_EQ(none.positionEntries().size(), 1u);
}

TEST_F(CharacterRecorderTest, AWorldResetShiftsEveryEntryAndLatestZInPlace) {
    runner->Place({0, 0, 100});
    Recorder& r = Make(50.0f);
    for (int i = 1; i <= 3; ++i) {
        runner->Place({0, 0, 100.0f + static_cast<float>(i)});
        r.DoUpdate();
    }
    // A copy, not a reference: the reset changes the entries in place, and the old values are
    // needed for the comparison.
    const auto before = r.positionEntries();
    level->worldReset.Publish(Engine::Vector3(1, 0, -100));
    EXPECT_FLOAT_EQ(r.latestZ(), 103.0f - 10.0f - 100.0f);
    ASSERT_EQ(r.positionEntries().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_FLOAT_EQ(r.positionEntries()[i].zPosition, before[i].zPosition - 100.0f);
        EXPECT_EQ(r.positionEntries()[i].worldPosition, before[i].worldPosition + Engine::Vector3(1, 0, -100));
    }
    // The entries and latestZ must move by the same amount, or later distances between them would
    // be wrong.
    EXPECT_FLOAT_EQ(r.positionEntries().back().zPosition, r.latestZ());
}

TEST_F(CharacterRecorderTest, RunnerAndLevelEventsBecomeActionsAtTheLatestZ) {
    runner->Place({0, 0, 40});
    Make();
    runner->jumpStarted.Publish();
    runner->roll.Publish(true);
    runner->roll.Publish(false); // the end of a roll is no action
    level->laneChangeStarted.Publish(RelativeDirection::Left);
    level->laneChangeStarted.Publish(RelativeDirection::Right);
    level->laneChangeStarted.Publish(RelativeDirection::None);
    runner->dangerChanged.Publish(true);
    runner->dangerChanged.Publish(false);
    runner->death.Publish(RunTest::FakeRunner::CollisionType::Moving);
    // The ride reaches the recorder through the powerup handler that Make() passes in.
    droneRide->Start(PowerupOrigin::Pickup);
    droneRide->Pause();
    droneRide->Resume(); // Paused -> Active: no second ride
    droneRide->End();
    // Thirteen calls give eight actions: the end of the roll, the lane change to None, and the
    // pause, resume and end of the ride add nothing. The z is 40 - 10 = 30 throughout, as the
    // runner never moves.
    const std::vector<std::pair<float, Action>> expected = {
        {30, Action::Jump},        {30, Action::Roll},       {30, Action::StepLeft}, {30, Action::StepRight},
        {30, Action::EnterDanger}, {30, Action::ExitDanger}, {30, Action::Die},      {30, Action::EnterDroneRide},
    };
    EXPECT_EQ(actions, expected);

    // The recorder object still exists here, so it is Destroy() itself that has to end the
    // listening.
    recorder->Destroy();
    runner->jumpStarted.Publish();
    EXPECT_EQ(actions.size(), expected.size());
}

} // namespace
