// The challenge game-over screen through the real composition root, as the
// headless game plays a gold rush (vellgate --headless --challenge <id>)
// against the test backend's sample settings: the run ends on this screen
// with the reported score, the retry button starts another attempt that is
// counted once, and the main-menu button leads back to the main screen.

#include "ChallengeRunFlow.h"
#include "app/root/Service.h"
#include "app/states/AppMenuState.h"
#include "engine/base/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "liveops/events/IChallengeEvent.h"
#include "run/IGameController.h"
#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/ScreenResources.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/challenges/ChallengeEventPlayButton.h"
#include "ui/run/challenges/ChallengeGameOverScreen.h"
#include "ui/run/challenges/ChallengeScoreInformationContainer.h"

#include <gtest/gtest.h>

#include <string>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using UI::Run::Challenges::ChallengeGameOverScreen;

class ChallengeGameOverStartupTest : public ChallengeRunFlow {};

TEST_F(ChallengeGameOverStartupTest, AGoldRushEndsOnTheScreenWhoseRetryCountsOneAttemptAndMenuLeadsBack) {
    Engine::Random::ResetShared(7);
    StartupHarness game("challenge-game-over");
    UseNetwork(game);
    game.Start();
    Engine::ScriptedInputSource keys{160.0f};
    Engine::InputSystem input(game.runtime->loop(), &keys);
    App::States::Autopilot* pilot = StartPilot(game, "GoldRushDowntown", 7, keys);
    std::string reportedScore;
    Engine::Subscription reported = pilot->challengeReported().Subscribe([&](const std::string& line) {
        const auto at = line.find(" score=");
        if (at != std::string::npos && reportedScore.empty())
            reportedScore = line.substr(at + 7, line.find(' ', at + 7) - at - 7);
    });
    ASSERT_GT(game.StepUntilMenu(900), 0);

    auto ui = Service::Get<UI::Core::IUISystem>();
    auto& screen = ui->screens().Get<ChallengeGameOverScreen>("challengeGameOver");
    auto onScreenInMenu = [&] {
        return ui->currentScreen() == &screen && screen.showed() &&
               dynamic_cast<App::States::AppMenuState*>(game.machine()->currentState());
    };
    for (int frame = 0; frame < 60 * 70 && !(onScreenInMenu() && !reportedScore.empty()); ++frame)
        game.Step();
    ASSERT_EQ(ui->currentScreen(), &screen) << "the run ends on the challenge game-over screen";
    // From here on the player's presses are the test's.
    pilot->sceneObject()->SetActive(false);
    ASSERT_NE(screen.lastPayload(), nullptr);
    const UI::Run::ChallengeGameOverPayload shown = *screen.lastPayload();
    ASSERT_NE(shown.challengeEvent, nullptr);
    EXPECT_FALSE(reportedScore.empty());
    EXPECT_EQ(shown.score, reportedScore);
    ASSERT_NE(screen._scoreInfoContainer, nullptr);
    EXPECT_EQ(screen._scoreInfoContainer->_currentScoreLabel->text(), shown.runCompleted ? shown.score : "0");
    EXPECT_EQ(screen._scoreInfoContainer->_currentScoreHeader->text(), "Coins collected");
    EXPECT_FALSE(screen.expired()) << "the sample settings run the event this week";

    const int attemptsBefore = shown.challengeEvent->attemptsMadeToday();
    ASSERT_NE(screen._playButton, nullptr);
    screen._playButton->OnPlayClicked();
    screen._playButton->OnPlayClicked();
    EXPECT_EQ(shown.challengeEvent->attemptsMadeToday(), attemptsBefore + 1) << "one attempt per started run";
    EXPECT_TRUE(Service::Get<Run::IGameController>()->isInRun() || ui->currentScreen() != &screen);

    // Back on the screen after that run's end, the main-menu button leads to the menu.
    for (int frame = 0; frame < 60 * 70 && !onScreenInMenu(); ++frame)
        game.Step();
    ASSERT_EQ(ui->currentScreen(), &screen);
    EXPECT_EQ(screen.timesShown(), 2);
    ASSERT_NE(screen._mainMenuButton, nullptr);
    screen._mainMenuButton->Click();
    for (int frame = 0; frame < 120; ++frame)
        game.Step();
    auto* internal = dynamic_cast<UI::Core::IUISystemInternal*>(ui.get());
    ASSERT_NE(internal, nullptr);
    EXPECT_EQ(ui->currentScreen(), &internal->mainScreen());
}

} // namespace
} // namespace Vellgate::Tests
