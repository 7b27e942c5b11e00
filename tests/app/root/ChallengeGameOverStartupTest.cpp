// The challenge game-over screen through the real composition root, as the
// headless game plays a gold rush (vellgate --headless --challenge <id>)
// against the test backend's sample settings: the run ends on this screen
// with the reported score, the retry button starts another attempt that is
// counted once, and the main-menu button leads back to the main screen
// with the event hub open. The hub's popup itself: the main page's button
// opens it with a card per running event under its group's header, the
// save keeps the time it was shown and hidden, a challenge card opens that
// event's popup (the column goes while it covers the hub and comes back
// when it closes), and the back key closes it.

#include "ChallengeRunFlow.h"
#include "ViewsFlow.h"
#include "app/root/Service.h"
#include "app/states/AppMenuState.h"
#include "engine/base/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "liveops/events/ChangeableEventHubSaveData.h"
#include "liveops/events/IChallengeEvent.h"
#include "liveops/events/IEventHub.h"
#include "liveops/views/ActiveEventDisplay.h"
#include "liveops/views/EventHubButton.h"
#include "liveops/views/EventHubPopup.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/ISaveGame.h"
#include "run/IGameController.h"
#include "shop/views/GroupHeader.h"
#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenResources.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/challenges/ChallengeEventPlayButton.h"
#include "ui/menu/challenges/ChallengeEventPopup.h"
#include "ui/run/challenges/ChallengeGameOverScreen.h"
#include "ui/run/challenges/ChallengeScoreInformationContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using LiveOps::Views::EventHubPopup;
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
    EXPECT_EQ(ui->currentPopup(), &ui->popups().Get<LiveOps::Views::EventHubPopup>("eventHubPopup"))
        << "with the event hub open";
}

TEST_F(ChallengeGameOverStartupTest, TheMainPageButtonOpensTheHubWhoseChallengeCardOpensItsEventsPopup) {
    Engine::Random::ResetShared(7);
    ViewsFlow flow("event-hub");
    UseNetwork(flow.harness);
    ASSERT_TRUE(flow.harness.PrepareReturningPlayer());
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(900), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));

    auto* button = Engine::SceneObject::FindObjectOfType<LiveOps::Views::EventHubButton>();
    ASSERT_NE(button, nullptr) << "the main page has the event-hub button";
    EXPECT_TRUE(button->isActive());
    auto hub = Service::Get<LiveOps::Events::IEventHub>();
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    auto clock = Service::Get<Online::IDateTimeProvider>();
    EXPECT_FALSE(save->eventHubSave().hubLastShownTime().has_value()) << "never shown before";

    auto& popup = flow.Ui().popups().Get<EventHubPopup>("eventHubPopup");
    button->_button->Click();
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentPopup() == &popup && ViewsFlow::Settled(&popup); }, 120));
    ASSERT_TRUE(save->eventHubSave().hubLastShownTime().has_value()) << "written at showing";
    EXPECT_LE(*save->eventHubSave().hubLastShownTime(), clock->utcNow());

    const std::vector<LiveOps::Events::IChallengeEvent*> challenges =
        hub->GetActiveEvents<LiveOps::Events::IChallengeEvent>();
    ASSERT_FALSE(challenges.empty()) << "the sample settings run challenges this week";
    ASSERT_FALSE(popup.headers().empty());
    EXPECT_EQ(popup.headers().front()->_title->text(), "Challenges");
    EXPECT_EQ(popup.headers().front()->_subTitle->text(), "Play new game modes!");
    ASSERT_EQ(popup.activeCards().size(), hub->GetActiveEvents().size());
    LiveOps::Views::ActiveEventDisplay* first = popup.activeCards().front();
    EXPECT_EQ(first->event(), challenges.front());
    EXPECT_FALSE(first->_titleLabel->text().empty());
    EXPECT_NE(first->_titleLabel->text(), challenges.front()->titleKey()) << "the title's text, not its key";
    EXPECT_EQ(popup.appearanceEffectsPlayed(), 0) << "the first opening plays no appearance effect";

    // A card opens its event's popup; the hub's column goes under it.
    auto& eventPopup = flow.Ui().popups().Get<UI::Menu::Challenges::ChallengeEventPopup>("challengeEventPopup");
    first->_button->Click();
    ASSERT_TRUE(flow.StepUntil(
        [&] { return flow.Ui().currentPopup() == &eventPopup && ViewsFlow::Settled(&eventPopup); }, 120));
    EXPECT_EQ(eventPopup.payload().challengeEvent.get(), challenges.front());
    EXPECT_TRUE(popup.activeCards().empty());
    flow.Ui().CloseCurrentPopup();
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentPopup() == &popup && ViewsFlow::Settled(&popup); }, 120));
    EXPECT_EQ(popup.activeCards().size(), hub->GetActiveEvents().size()) << "rebuilt on regaining the focus";

    // The back key closes the hub, which writes the time again.
    const Engine::DateTime shownAt = *save->eventHubSave().hubLastShownTime();
    flow.Step(90);
    flow.Press(Engine::KeyCode::Escape);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 120));
    EXPECT_GT(*save->eventHubSave().hubLastShownTime(), shownAt) << "written at hiding";
    EXPECT_TRUE(popup.activeCards().empty());

    // Through the buttons again: the hub, the challenge's card, its play
    // button start the challenge's run and count one attempt.
    button->_button->Click();
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentPopup() == &popup && ViewsFlow::Settled(&popup); }, 120));
    ASSERT_FALSE(popup.activeCards().empty());
    const int attemptsBefore = challenges.front()->attemptsMadeToday();
    popup.activeCards().front()->_button->Click();
    ASSERT_TRUE(flow.StepUntil(
        [&] { return flow.Ui().currentPopup() == &eventPopup && ViewsFlow::Settled(&eventPopup); }, 120));
    ASSERT_NE(eventPopup._playButton, nullptr);
    eventPopup._playButton->OnPlayClicked();
    EXPECT_EQ(challenges.front()->attemptsMadeToday(), attemptsBefore + 1);
    EXPECT_TRUE(Service::Get<Run::IGameController>()->isInRun());
}

} // namespace
} // namespace Vellgate::Tests
