/*
 * Drives the whole game from start-up into the menu and checks what happens there before and after
 * a run. Each test begins in a loaded menu, where the next run already exists, sends its request
 * to the game controller and steps the harness so that the state machine can act on it. A finished
 * run goes through game over and its popups, while a stopped one returns straight to the main
 * screen; both leave user data on disk.
 */
#include "../root/StartupHarness.h"
#include "analytics/PerformanceAnalytics.h"
#include "app/states/AppGameOverState.h"
#include "app/states/AppRunState.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/NormalRunMode.h"
#include "run/RunData.h"
#include "run/level/Level.h"
#include "ui/core/IUISystem.h"
#include "ui/core/UISystem.h"
#include "ui/menu/MainScreen.h"
#include "ui/run/GameOverScreen.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

// The controller and the run state are fetched only after the menu is reached, because loading has
// to have set them up first.
class MenuStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Start();
        ASSERT_GT(game.StepUntilMenu(600), 0);
        controller = Service::Get<Run::IGameController>();
        runState = game.machine()->GetState<App::States::AppRunState>();
    }

    // Needs a current run whose level is the real Level class; the cast gives null for another
    // type, and the result is dereferenced at once.
    Run::Level::Level& CurrentLevel() { return *dynamic_cast<Run::Level::Level*>(runState->currentRun()->level()); }

    StartupHarness game{"menu"};
    std::shared_ptr<Run::IGameController> controller;
    App::States::AppRunState* runState = nullptr;
};

TEST_F(MenuStateTest, AfterLoadingTheMainScreenShowsAndTheFirstRunIsPrepared) {
    auto ui = Service::Get<UI::Core::IUISystem>();
    EXPECT_NE(dynamic_cast<UI::Menu::MainScreen*>(ui->currentScreen()), nullptr);
    ASSERT_NE(runState->currentRun(), nullptr);
    EXPECT_TRUE(CurrentLevel().generationStarted());
    auto performance =
        std::dynamic_pointer_cast<Analytics::PerformanceAnalytics>(Service::Get<Analytics::IPerformanceAnalytics>());
    ASSERT_NE(performance, nullptr);
    EXPECT_GE(performance->loadTime(), 0);
    // Nothing is written until a run has ended.
    EXPECT_FALSE(std::filesystem::exists(game.dataFolder / "offlineUser" / "userData"));
}

TEST_F(MenuStateTest, AFinishedRunPassesGameOverThenSavesAndRebuildsTheNextRun) {
    std::vector<std::string> entered;
    // Records the states in the order of their notifications. Below, AppGameOverState is reported
    // last although the machine already rests in the menu.
    auto subscription =
        game.machine()->onStateChanged().Subscribe([&](App::States::AppState*, App::States::AppState* to) {
            entered.push_back(Core::States::StateTypeName::OfObject(to));
        });

    ASSERT_TRUE(controller->TryStartNewRun(Run::RunIntro::Normal, true));
    game.Step();
    // Kept to tell the two runs apart: after the end it must be the finished run, and the current
    // run must be a new one.
    Run::IRun* played = runState->currentRun();
    ASSERT_NE(played, nullptr);
    // Killing the runner and ending the run directly leaves no death delay to wait for, so a
    // single step is enough.
    CurrentLevel().runner().Kill(Run::Character::CollisionType::None);
    controller->EndRun();
    game.Step();

    EXPECT_TRUE(game.inMenu());
    EXPECT_EQ(entered, (std::vector<std::string>{"AppRunState", "AppMenuState", "AppGameOverState"}));
    EXPECT_EQ(runState->finishedRun(), played);
    ASSERT_NE(runState->currentRun(), nullptr);
    EXPECT_NE(runState->currentRun(), played);
    ASSERT_NE(dynamic_cast<Run::NormalRunMode*>(played->gameMode()), nullptr);
    // The first run's celebration comes first; the screen follows its dismissal.
    auto celebration = Service::Get<Onboarding::CelebrationPopup>();
    ASSERT_TRUE(celebration->isOpen());
    EXPECT_EQ(Service::Get<UI::Run::GameOverScreen>()->timesShown(), 0);
    celebration->Dismiss();
    // The screen follows once the popup's hide has gone.
    for (int i = 0; i < 120 && Service::Get<UI::Run::GameOverScreen>()->timesShown() == 0; ++i)
        game.Step();
    EXPECT_EQ(Service::Get<UI::Run::GameOverScreen>()->timesShown(), 1);
    EXPECT_EQ(dynamic_cast<UI::Core::UISystem*>(Service::Get<UI::Core::IUISystem>().get())->ingameFeedbackKills(), 1);
    EXPECT_TRUE(std::filesystem::exists(game.dataFolder / "offlineUser" / "userData"));
    EXPECT_TRUE(std::filesystem::exists(game.dataFolder / "deviceData"));
}

TEST_F(MenuStateTest, AStartedRunIsDrivenOnGameTime) {
    ASSERT_TRUE(controller->TryStartNewRun(Run::RunIntro::Normal, true));
    // The six-second intro first, then four seconds of running.
    for (int i = 0; i < 600; ++i)
        game.Step();
    Run::IRunData* data = controller->runData();
    ASSERT_NE(data, nullptr);
    EXPECT_GT(data->secondsSpentInLevel().value(), 3.0f);
    EXPECT_GE(data->totalDistance().value(), 1);
    EXPECT_TRUE(controller->isInRun());
}

TEST_F(MenuStateTest, AStoppedRunStoresItsStatisticsAndShowsTheMainScreen) {
    ASSERT_TRUE(controller->TryStartNewRun(Run::RunIntro::Normal, true));
    game.Step();
    Run::IRun* played = runState->currentRun();
    controller->StopRun();
    game.Step();

    EXPECT_TRUE(game.inMenu());
    auto* data = dynamic_cast<Run::RunData*>(played->runData());
    ASSERT_NE(data, nullptr);
    // The run is marked as quit, and that path shows no game-over screen, though the statistics
    // are still written.
    EXPECT_TRUE(data->runQuit().value());
    EXPECT_EQ(Service::Get<UI::Run::GameOverScreen>()->timesShown(), 0);
    EXPECT_NE(dynamic_cast<UI::Menu::MainScreen*>(Service::Get<UI::Core::IUISystem>()->currentScreen()), nullptr);
    EXPECT_TRUE(std::filesystem::exists(game.dataFolder / "offlineUser" / "userData"));
}

} // namespace
} // namespace Vellgate::Tests
