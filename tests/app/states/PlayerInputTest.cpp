// A run played by keys and mouse through the real composition root, the
// way a person plays it in the window: Enter in the menu starts a normal
// run, a left arrow and a rightward mouse drag each change lane, Escape
// pauses and resumes the run, the HUD shows its score, the runner's
// collision ends it, and Enter takes the run's summary away.
#include "../root/StartupHarness.h"
#include "app/states/AppGameOverState.h"
#include "app/states/AppRunState.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/Wallet.h"
#include "engine/base/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/Time.h"
#include "run/InRunStateNormal.h"
#include "run/InRunStatePause.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/level/Level.h"
#include "ui/run/RunHud.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Vellgate::App::States::AppRunState;
using Vellgate::Run::Character::CollisionType;
using Vellgate::Tests::StartupHarness;

class PlayerInputTest : public ::testing::Test {
protected:
    PlayerInputTest() : keys(160.0f) {
        Engine::Random::ResetShared(5);
        harness.Start();
        input = std::make_unique<Engine::InputSystem>(harness.runtime->loop(), &keys);
    }

    AppRunState* runState() {
        auto* machine = harness.machine();
        return machine ? dynamic_cast<AppRunState*>(machine->currentState()) : nullptr;
    }
    Vellgate::Run::Level::Level* level() {
        AppRunState* state = runState();
        if (!state || !state->currentRun()) return nullptr;
        return dynamic_cast<Vellgate::Run::Level::Level*>(state->currentRun()->level());
    }
    template <class S>
    bool InRunStateIs() {
        AppRunState* state = runState();
        return state && dynamic_cast<S*>(state->currentInRunState());
    }
    // The next frame the loop runs.
    int next() const { return Engine::Time::frameCount() + 1; }
    void Watch() {
        auto* l = level();
        if (!l || l == watched || !l->character()) return;
        watched = l;
        lanes = l->onLaneChangeStarted().Subscribe([this](auto) { ++laneChanges; });
        death = l->character()->onDeath().Subscribe([this](CollisionType type) { died = type; });
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            harness.Step();
            Watch();
        }
    }
    float RunnerX() { return level()->character()->transform()->position().x; }

    StartupHarness harness{"player-input"};
    Engine::ScriptedInputSource keys;
    std::unique_ptr<Engine::InputSystem> input;
    Vellgate::Run::Level::Level* watched = nullptr;
    Engine::Subscription lanes, death;
    int laneChanges = 0;
    std::optional<CollisionType> died;
};

TEST_F(PlayerInputTest, KeysAndTheMouseStartSteerPauseAndEndARun) {
    // A player who has finished the tutorial: Enter starts a normal run.
    ASSERT_GT(harness.StepUntilMenu(600), 0);
    input.reset(); // it reads the loop that the restart replaces
    ASSERT_TRUE(harness.FinishPrimaryTutorial());
    input = std::make_unique<Engine::InputSystem>(harness.runtime->loop(), &keys);
    ASSERT_GT(harness.StepUntilMenu(600), 0);
    Step(30);
    ASSERT_TRUE(harness.inMenu()) << "nothing starts a run by itself";
    auto wallet = Vellgate::App::Root::Service::Get<Vellgate::Economy::Wallet>();
    auto* coins = Vellgate::App::Root::Service::Get<Vellgate::Economy::CurrencyData>()->coinParameters();
    const int coinsBefore = wallet->GetCurrencyAmount(*coins);
    keys.Key(next(), Engine::KeyCode::Return);
    Step(2);
    ASSERT_NE(runState(), nullptr) << "Enter started a run";
    for (int i = 0; i < 600 && !InRunStateIs<Vellgate::Run::InRunStateNormal>(); ++i) Step(1);
    ASSERT_TRUE(InRunStateIs<Vellgate::Run::InRunStateNormal>()) << "the intro handed over to the run";

    const float start = RunnerX();
    keys.Key(next(), Engine::KeyCode::LeftArrow);
    Step(40);
    EXPECT_EQ(laneChanges, 1) << "the left arrow changed lane";
    EXPECT_LT(RunnerX(), start - 1.5f);

    // Back to the middle with a mouse drag to the right (an inch, over 6 frames).
    keys.Drag(next(), {540.0f, 900.0f}, {1.0f, 0.0f}, 6);
    Step(40);
    EXPECT_EQ(laneChanges, 2) << "the mouse drag changed lane";
    EXPECT_NEAR(RunnerX(), start, 0.1f);

    keys.Key(next(), Engine::KeyCode::Escape);
    Step(2);
    EXPECT_TRUE(InRunStateIs<Vellgate::Run::InRunStatePause>()) << "Escape paused";
    const float pausedZ = level()->character()->transform()->position().z;
    Step(60);
    EXPECT_EQ(level()->character()->transform()->position().z, pausedZ) << "a paused run stands still";
    keys.Key(next(), Engine::KeyCode::Escape);
    Step(2);
    EXPECT_TRUE(InRunStateIs<Vellgate::Run::InRunStateNormal>()) << "Escape resumed";

    auto* hudDuringRun = Engine::SceneObject::FindObjectOfType<Vellgate::UI::Run::RunHud>(true);
    ASSERT_NE(hudDuringRun, nullptr);
    EXPECT_TRUE(hudDuringRun->shown());
    EXPECT_FALSE(hudDuringRun->summaryShown());
    // A shield or a drone ride picked up on the way can hold it off a while.
    for (int i = 0; i < 60 * 120 && !died; ++i) Step(1);
    ASSERT_TRUE(died.has_value()) << "nobody steers: the runner meets an obstacle";
    const auto* data = runState()->currentRun()->runData();
    const int finalScore = data->score().value();
    const int finalDistance = data->totalDistance().value();
    Step(1);
    EXPECT_EQ(hudDuringRun->scoreText(), "Score " + std::to_string(data->score().value())) << "the HUD follows the run";
    EXPECT_NE(*died, CollisionType::None);
    // With no revive to offer the run ends by itself and the menu returns
    // under the run's summary, which Enter takes away (starting nothing).
    for (int i = 0; i < 60 * 15 && !harness.inMenu(); ++i) Step(1);
    ASSERT_TRUE(harness.inMenu());
    auto* hud = Engine::SceneObject::FindObjectOfType<Vellgate::UI::Run::RunHud>(true);
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->summaryShown());
    EXPECT_EQ(hud->titleText(), "Run over - Enter for the menu");
    EXPECT_EQ(hud->scoreText(), "Score " + std::to_string(finalScore));
    EXPECT_EQ(hud->distanceText(), "Distance " + std::to_string(finalDistance));
    const int coinsGained = wallet->GetCurrencyAmount(*coins) - coinsBefore;
    EXPECT_GT(coinsGained, 0) << "the runner picked up the track's coins";
    EXPECT_EQ(hud->coinsText(), "Coins " + std::to_string(coinsGained)) << "the summary shows what the wallet gained";
    keys.Key(next(), Engine::KeyCode::Return);
    Step(2);
    EXPECT_FALSE(hud->shown());
    EXPECT_TRUE(harness.inMenu()) << "the press only took the summary away";
}

} // namespace
