// The challenge runs' intro and HUDs drawn on the offscreen GL context
// through the real composition root, against the test backend's sample
// settings: the intro at its "2", a time trial mid-track (timer, gauge,
// goal panel, mini map), a gold rush with its coin count and the hack
// ball's timing game and the game-over screen after a gold rush, each with its real text, matching its committed
// picture; the labels the same frame draws say what the picture shows. The
// event hub's popup, opened from the main page, is drawn the same way.
#include "../../engine/window/WindowTestSupport.h"
#include "../root/ChallengeRunFlow.h"
#include "../root/DrawnLabels.h"
#include "../root/ViewsFlow.h"
#include "MenuPageWindow.h"
#include "SourceTree.h"
#include "WindowPicture.h"
#include "app/root/Service.h"
#include "engine/base/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "liveops/views/EventHubButton.h"
#include "liveops/views/EventHubPopup.h"
#include "run/HackBallGameMode.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenResources.h"
#include "ui/run/ChallengeIntroScreen.h"
#include "ui/run/challenges/ChallengeGameOverScreen.h"
#include "ui/run/challenges/HackBallIngameScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace ChallengeHudWindow {

using App::Root::Service;

constexpr int Width = 270;
constexpr int Height = 480;

class ChallengeHudWindowTest : public ChallengeRunFlow {
protected:
    // Plays the event's run in the window until ready() holds, then gives
    // the labels drawn under the screen named screenName and compares the
    // frame with the reference picture.
    std::vector<std::string> DrawAt(const std::string& eventId, const std::string& screenName,
                                    const std::function<bool()>& ready, const std::string& reference,
                                    bool realTimingGame = false) {
        std::vector<std::string> texts;
        std::string whyNot;
        auto window = OpenOffscreenWindow(Width, Height, whyNot);
        EXPECT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
        if (!window) return texts;
        ConfigureScreen(Width, Height);
        {
            Engine::Random::ResetShared(7);
            StartupHarness game("challenge-hud-window");
            UseNetwork(game);
            game.Start();
            window->Attach(game.runtime->loop());
            Engine::ScriptedInputSource keys{160.0f};
            auto input = std::make_unique<Engine::InputSystem>(game.runtime->loop(), &keys);
            auto pipeline = std::make_unique<Engine::RenderPipeline>(game.runtime->loop(), &window->backend());
            pilot = StartPilot(game, eventId, 7, keys);
            EXPECT_GT(game.StepUntilMenu(900), 0);
            bool reached = false;
            for (int frame = 0; frame < 60 * 60 && !reached; ++frame) {
                game.Step();
                if (realTimingGame)
                    if (auto controller = Service::Get<Run::IGameController>())
                        if (Run::IRun* run = controller->currentRun())
                            if (auto* mode = dynamic_cast<Run::HackBallGameMode*>(run->gameMode()))
                                mode->setHackBallScreen(nullptr);
                reached = ready();
            }
            EXPECT_TRUE(reached) << eventId;
            game.Step();
            for (const DrawnLabel& label : DrawnLabels())
                if (label.path.find(screenName) != std::string::npos) texts.push_back(label.text);
            Vellgate::Tests::ExpectWindowPicture(*window, Width, Height, reference);
            pipeline.reset();
            input.reset();
        }
        Engine::Screen::ResetForTests();
        return texts;
    }

    template <class TScreen>
    static TScreen* Screen(const char* property) {
        auto ui = Service::Get<UI::Core::IUISystem>();
        return dynamic_cast<TScreen*>(ui->screens().TryGetBound(property));
    }
    static bool Current(const char* property) {
        auto ui = Service::Get<UI::Core::IUISystem>();
        return ui->currentScreen() && ui->currentScreen() == ui->screens().TryGetBound(property);
    }
    // The autopilot of the game DrawAt plays, while it plays.
    App::States::Autopilot* pilot = nullptr;

    static float SecondsInRun() {
        auto controller = Service::Get<Run::IGameController>();
        Run::IRun* run = controller ? controller->currentRun() : nullptr;
        return run && run->runData() ? run->runData()->secondsSpentInLevel().value() : 0.0f;
    }
};

TEST_F(ChallengeHudWindowTest, TheIntroIsDrawnAtItsTwo) {
    int settled = 0;
    const auto texts = DrawAt(
        "TimeTrialUnderground", "ChallengeIntroScreen",
        [&settled] {
            auto* intro = Screen<UI::Run::ChallengeIntroScreen>("challengeIntroScreen");
            if (!intro || !Current("challengeIntroScreen") || !intro->_countdownLabel) return false;
            settled = intro->_countdownLabel->text() == "2" ? settled + 1 : 0;
            return settled >= 20;
        },
        "challenge_intro.png");
    EXPECT_EQ(texts, (std::vector<std::string>{"Time Trial", "Race the clock to the drone", "2"}));
}

TEST_F(ChallengeHudWindowTest, ATimeTrialIsDrawnMidTrackWithItsTimerGaugeGoalAndMap) {
    const auto texts = DrawAt(
        "TimeTrialUnderground", "TimeTrialInGameScreen",
        [] { return Current("timeTrialInGame") && SecondsInRun() >= 8.0f; }, "challenge_time_trial.png");
    EXPECT_EQ(texts, (std::vector<std::string>{"0:08.02", "0:26.00"})) << "the timer and the gold time";
}

TEST_F(ChallengeHudWindowTest, AGoldRushIsDrawnWithItsCoinCount) {
    const auto texts = DrawAt(
        "GoldRushDowntown", "GoldRushIngameScreen", [] { return Current("goldRushIngame") && SecondsInRun() >= 8.0f; },
        "challenge_gold_rush.png");
    EXPECT_EQ(texts, (std::vector<std::string>{"39", "40"})) << "the coins and the next goal";
}

TEST_F(ChallengeHudWindowTest, TheHackBallTimingGameIsDrawnWithItsPrompt) {
    int shown = 0;
    const auto texts = DrawAt(
        "HackAttackDowntown", "HackBallIngameScreen",
        [&shown] {
            auto* screen = Screen<UI::Run::Challenges::HackBallIngameScreen>("hackBallIngameScreen");
            shown = screen && screen->quickTimeEventAcceptingInput() ? shown + 1 : 0;
            return shown >= 20;
        },
        "challenge_hack_ball.png", true);
    EXPECT_EQ(texts, (std::vector<std::string>{"0", "5", "Tap to throw!"})) << "the points, the next goal, the prompt";
}

// Once the reveal is over: header, score panel, next goal, XP and buttons.
TEST_F(ChallengeHudWindowTest, TheGameOverScreenIsDrawnAfterAGoldRush) {
    int shownFrames = 0;
    std::string score;
    const auto texts = DrawAt(
        "GoldRushDowntown", "ChallengeGameOverScreen",
        [this, &shownFrames, &score] {
            auto* screen = Screen<UI::Run::Challenges::ChallengeGameOverScreen>("challengeGameOver");
            shownFrames = screen && Current("challengeGameOver") && screen->showed() ? shownFrames + 1 : 0;
            // The screen stays up: the autopilot would go on to quit.
            if (shownFrames == 1) pilot->sceneObject()->SetActive(false);
            if (shownFrames > 0 && screen->lastPayload()) score = screen->lastPayload()->score;
            return shownFrames >= 60 * 4;
        },
        "challenge_game_over_gold_rush.png");
    ASSERT_FALSE(score.empty());
    EXPECT_NE(std::find(texts.begin(), texts.end(), score), texts.end()) << "the score";
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Coins collected"), texts.end());
}

// The event hub on a Wednesday: the running challenges and bonus events and
// the weekend's run-distance event coming on Saturday.
TEST_F(ChallengeHudWindowTest, TheEventHubIsDrawnWithItsChallengesBonusEventsAndTheComingOne) {
    const auto prepare = [this](ViewsFlow& flow) {
        UseNetwork(flow.harness);
        const bool prepared = flow.harness.PrepareReturningPlayer();
        Engine::Random::ResetShared(7);
        return prepared;
    };
    WithMenuInWindow(
        "event-hub-window", Width, Height,
        [](ViewsFlow& flow, Engine::GameWindow& window) {
            flow.Step(55);
            auto* button = Engine::SceneObject::FindObjectOfType<LiveOps::Views::EventHubButton>();
            ASSERT_NE(button, nullptr);
            button->_button->Click();
            auto& popup = flow.Ui().popups().Get<LiveOps::Views::EventHubPopup>("eventHubPopup");
            ASSERT_TRUE(flow.StepUntil(
                [&] { return flow.Ui().currentPopup() == &popup && flow.SettledWithItsBar(&popup); }, 120));
            flow.Step(30);

            std::vector<std::string> texts;
            for (const auto& label : DrawnLabels())
                if (label.path.find("EventHubPopup") != std::string::npos) texts.push_back(label.text);
            for (const char* expected : {"Events", "Challenges", "Play new game modes!", "Bonus Events",
                                         "Get additional rewards!", "Upcoming", "Look out for new Events!"})
                EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
            EXPECT_FALSE(popup.upcomingCards().empty()) << "the run-distance event starts on Saturday";
            Vellgate::Tests::ExpectWindowPicture(window, Width, Height, "event_hub_popup.png");
        },
        prepare);
}

} // namespace ChallengeHudWindow
} // namespace Vellgate::Tests
