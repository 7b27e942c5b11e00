// Runs on the generated track through the real composition root: the game
// steps a physics world, so a runner nobody steers ends its run on the
// first obstacle in its lane, while one steered by keys (the autopilot's,
// read like a player's) jumps, rolls and changes lane past the same track.
#include "../root/StartupHarness.h"
#include "app/states/AppRunState.h"
#include "app/states/Autopilot.h"
#include "engine/base/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "run/IRun.h"
#include "run/level/Level.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using Vellgate::Run::Character::CollisionType;
using Vellgate::Tests::StartupHarness;

struct Outcome {
    std::optional<CollisionType> death;
    int lanesChanged = 0;
    float z = 0.0f;
};

Vellgate::Run::Level::Level* CurrentLevel(StartupHarness& harness) {
    auto* machine = harness.machine();
    auto* runState = machine ? dynamic_cast<Vellgate::App::States::AppRunState*>(machine->currentState()) : nullptr;
    if (!runState || !runState->currentRun()) return nullptr;
    return dynamic_cast<Vellgate::Run::Level::Level*>(runState->currentRun()->level());
}

// Starts a normal run from the menu and plays `seconds` of it, steered by
// the autopilot's keys when `steered`.
Outcome Play(bool steered, double seconds) {
    Engine::Random::ResetShared(3);
    StartupHarness harness("track-collision");
    harness.Start();
    // A player past the tutorial, whose runs are normal runs that end.
    EXPECT_GT(harness.StepUntilMenu(600), 0);
    EXPECT_TRUE(harness.FinishPrimaryTutorial());
    Engine::ScriptedInputSource keys(160.0f);
    Engine::InputSystem input(harness.runtime->loop(), &keys);
    EXPECT_NE(Engine::PhysicsWorld::active(), nullptr) << "the composition root made the world";
    // The autopilot starts the run as the play button does; its runs never
    // end on time here, and it presses keys only when it steers.
    Engine::SceneObject* pilotObject = harness.runtime->scenes().CreateObject("Autopilot");
    harness.runtime->scenes().DontDestroyOnLoad(pilotObject);
    auto* pilot = pilotObject->AddComponent<Vellgate::App::States::Autopilot>();
    pilot->runSeconds = 1e6;
    if (steered) pilot->steeringInput = &keys;

    Outcome outcome;
    Engine::Subscription death, lanes;
    Vellgate::Run::Level::Level* watched = nullptr;
    const int frames = static_cast<int>(seconds * 60.0);
    for (int i = 0; i < frames && !outcome.death; ++i) {
        harness.Step();
        Vellgate::Run::Level::Level* level = CurrentLevel(harness);
        if (level && level != watched && level->character()) {
            watched = level;
            death = level->character()->onDeath().Subscribe([&](CollisionType type) { outcome.death = type; });
            lanes = level->onLaneChangeStarted().Subscribe([&](auto) { ++outcome.lanesChanged; });
        }
        if (level && level->character() && level->character()->transform())
            outcome.z = level->character()->transform()->position().z;
    }
    return outcome;
}

TEST(TrackCollisionTest, AnUnsteeredRunnerEndsItsRunOnTheFirstObstacleInItsLane) {
    // The six-second intro comes first; the first obstacle in the middle
    // lane is met some 15 s later.
    const Outcome outcome = Play(false, 30.0);
    ASSERT_TRUE(outcome.death.has_value()) << "the runner ran through the track";
    EXPECT_NE(*outcome.death, CollisionType::None) << "a collision, not a kill";
}

TEST(TrackCollisionTest, KeysSteerTheRunnerPastTheSameTrack) {
    // Twice as long, past a wall in an outer lane beside a bar.
    const Outcome outcome = Play(true, 60.0);
    EXPECT_FALSE(outcome.death.has_value())
        << "died at z " << outcome.z << " type " << static_cast<int>(*outcome.death);
    EXPECT_GT(outcome.lanesChanged, 0);
}

} // namespace
