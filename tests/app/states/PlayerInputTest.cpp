// A run played by keys and mouse through the real composition root, the
// way a person plays it in the window: Enter in the menu starts a normal
// run, a left arrow and a rightward mouse drag each change lane, Escape
// pauses and resumes the run, the HUD shows its score, the runner's
// collision ends it under the game-over screen's summary, and Escape goes
// back to the main screen from there.
#include "../root/StartupHarness.h"
#include "app/root/Service.h"
#include "app/states/AppGameOverState.h"
#include "app/states/AppRunState.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/Wallet.h"
#include "engine/base/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/Time.h"
#include "engine/text/Label.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/InRunStateNormal.h"
#include "run/InRunStatePause.h"
#include "run/level/Level.h"
#include "ui/core/IUISystem.h"
#include "ui/menu/MainScreen.h"
#include "ui/run/GameOverScreen.h"
#include "ui/run/IngameScreen.h"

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
    for (int i = 0; i < 600 && !InRunStateIs<Vellgate::Run::InRunStateNormal>(); ++i)
        Step(1);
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

    auto hud = Vellgate::App::Root::Service::Get<Vellgate::UI::Run::IngameScreen>();
    auto ui = Vellgate::App::Root::Service::Get<Vellgate::UI::Core::IUISystem>();
    EXPECT_EQ(ui->currentScreen(), hud.get()) << "the HUD is the run's screen";
    // A shield or a drone ride picked up on the way can hold it off a while.
    for (int i = 0; i < 60 * 120 && !died; ++i)
        Step(1);
    ASSERT_TRUE(died.has_value()) << "nobody steers: the runner meets an obstacle";
    const auto* data = runState()->currentRun()->runData();
    const int finalScore = data->score().value();
    const int finalDistance = data->totalDistance().value();
    Step(1);
    EXPECT_EQ(hud->_scoreLabel->text(), "Score " + std::to_string(data->score().value())) << "the HUD follows the run";
    EXPECT_NE(*died, CollisionType::None);
    // With no revive to offer the run ends by itself and the menu returns
    // under the game-over screen's summary, which Escape leaves for the
    // main screen (starting nothing).
    for (int i = 0; i < 60 * 15 && !harness.inMenu(); ++i)
        Step(1);
    ASSERT_TRUE(harness.inMenu());
    // The run's celebration (its highscore) comes first: Return taps it away.
    auto gameOver = Vellgate::App::Root::Service::Get<Vellgate::UI::Run::GameOverScreen>();
    for (int i = 0; i < 300 && ui->currentScreen() != gameOver.get(); i += 3) {
        if (ui->currentPopup()) keys.Key(next(), Engine::KeyCode::Return);
        Step(3);
    }
    ASSERT_EQ(ui->currentScreen(), gameOver.get());
    // The screen reveals the score and the rows after its show.
    for (int i = 0; i < 600 && (!gameOver->showed() || gameOver->isAnimating()); ++i)
        Step(1);
    EXPECT_EQ(gameOver->_scoreLabel->text(), "Score " + std::to_string(finalScore));
    EXPECT_EQ(gameOver->_distanceLabel->text(), std::to_string(finalDistance) + "m");
    const int coinsGained = wallet->GetCurrencyAmount(*coins) - coinsBefore;
    EXPECT_GT(coinsGained, 0) << "the runner picked up the track's coins";
    EXPECT_EQ(gameOver->_coinLabel->text(), std::to_string(coinsGained)) << "the summary shows what the wallet gained";
    keys.Key(next(), Engine::KeyCode::Escape);
    Step(2);
    EXPECT_NE(dynamic_cast<Vellgate::UI::Menu::MainScreen*>(ui->currentScreen()), nullptr);
    EXPECT_TRUE(harness.inMenu()) << "the back key only went to the main screen";
}

} // namespace
