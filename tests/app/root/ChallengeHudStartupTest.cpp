// The challenge runs' intro and HUDs through the real composition root, as
// the headless game plays them (vellgate --headless --challenge <id>)
// against the test backend's sample settings: each kind shows the intro's
// countdown, then its own in-run screen, whose labels end on the score the
// run reports; the countdown's timing and sounds at the fixed 1/60 s step;
// a screen shown for several runs hears each change once.

#include "ChallengeRunFlow.h"
#include "app/root/Service.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/FrameLoop.h"
#include "engine/text/Label.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/character/Character.h"
#include "run/level/ILevel.h"
#include "ui/core/IUISystem.h"
#include "ui/core/ScreenResources.h"
#include "ui/run/ChallengeIntroScreen.h"
#include "ui/run/GameTimer.h"
#include "ui/run/IngameScreenBase.h"
#include "ui/run/SpeedGauge.h"
#include "ui/run/challenges/GoldRushIngameScreen.h"
#include "ui/run/challenges/HackBallIngameScreen.h"
#include "ui/run/challenges/InGameTimedChallengeGoalPanel.h"
#include "ui/run/challenges/TimeTrialInGameScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

struct Watched {
    std::vector<std::string> reported;
    std::vector<std::string> screens; // the current screens' names, in order, without repeats
    int introShowedFrame = -1;
    int goFrame = -1;
    int hudFrame = -1;
    int countdownSoundsAtGo = -1;
    int goSoundsAtGo = -1;
    int countdownSounds = 0;
    int goSounds = 0;
    std::string hudLabel; // the HUD's score label once the run is over
    int timeTrialUpdates = 0;
    int secondsChanges = 0;
};

class ChallengeHudStartupTest : public ChallengeRunFlow {
protected:
    template <class TScreen>
    static TScreen* Screen(const char* property) {
        auto ui = Service::Get<UI::Core::IUISystem>();
        return dynamic_cast<TScreen*>(ui->screens().TryGetBound(property));
    }

    // Plays runs of the event and watches the intro and the HUD of the last.
    // onFrame (when given) runs after each frame; true stops the play.
    Watched Play(const std::string& eventId, int runs = 1, std::function<bool(int frame)> onFrame = {}) {
        Engine::Random::ResetShared(7);
        StartupHarness game("challenge-hud");
        UseNetwork(game);
        game.Start();
        Engine::ScriptedInputSource keys{160.0f};
        Engine::InputSystem input(game.runtime->loop(), &keys);
        App::States::Autopilot* pilot = StartPilot(game, eventId, 7, keys, runs);

        Watched watched;
        Engine::Subscription reported =
            pilot->challengeReported().Subscribe([&](const std::string& line) { watched.reported.push_back(line); });
        // The intro is made once by the registry: its sounds count from 0.
        UI::Run::ChallengeIntroScreen* intro = nullptr;
        const int countdownBefore = 0;
        const int goBefore = 0;
        // The screen registry is there once loading has reached the menu.
        EXPECT_GT(game.StepUntilMenu(900), 0);
        Engine::Subscription seconds;
        const Run::IRun* followed = nullptr;
        int introShows = 0;
        bool introWasUp = false;
        for (int frame = 0; frame < 60 * 70 * runs && !pilot->quitRequested(); ++frame) {
            game.Step();
            auto ui = Service::Get<UI::Core::IUISystem>();
            if (!intro) intro = Screen<UI::Run::ChallengeIntroScreen>("challengeIntroScreen");
            UI::Core::View* current = ui->currentScreen();
            const std::string name = current ? current->sceneObject()->name() : "none";
            if (watched.screens.empty() || watched.screens.back() != name) watched.screens.push_back(name);
            const bool introUp = intro && current == intro && intro->showed();
            if (introUp && !introWasUp && ++introShows == runs) watched.introShowedFrame = frame;
            introWasUp = introUp;
            if (watched.introShowedFrame >= 0 && watched.goFrame < 0 && intro->goSoundsPlayed() - goBefore == runs) {
                watched.goFrame = frame;
                watched.countdownSoundsAtGo = intro->countdownSoundsPlayed() - countdownBefore;
                watched.goSoundsAtGo = intro->goSoundsPlayed() - goBefore;
            }
            if (watched.introShowedFrame >= 0 && watched.hudFrame < 0 &&
                dynamic_cast<UI::Run::IngameScreenBase*>(current))
                watched.hudFrame = frame;
            // The last run's elapsed time, followed beside the HUD.
            auto controller = Service::Get<Run::IGameController>();
            Run::IRun* run = controller->currentRun();
            if (introShows == runs && !followed && run && run->runData()) {
                followed = run;
                seconds = run->runData()->secondsSpentInLevel().onChanged().Subscribe(
                    [&watched](const float&) { ++watched.secondsChanges; });
                if (auto* trial = Screen<UI::Run::Challenges::TimeTrialInGameScreen>("timeTrialInGame"))
                    watched.timeTrialUpdates = -trial->valueUpdates();
            }
            if (onFrame && onFrame(frame)) break;
        }
        seconds.Unsubscribe();
        if (intro) {
            watched.countdownSounds = intro->countdownSoundsPlayed() - countdownBefore;
            watched.goSounds = intro->goSoundsPlayed() - goBefore;
        }
        if (auto* trial = Screen<UI::Run::Challenges::TimeTrialInGameScreen>("timeTrialInGame")) {
            watched.timeTrialUpdates += trial->valueUpdates();
            if (trial->_timer) watched.hudLabel = trial->_timer->sceneObject()->GetComponent<Engine::Label>()->text();
        }
        if (eventId.find("GoldRush") == 0)
            if (auto* rush = Screen<UI::Run::Challenges::GoldRushIngameScreen>("goldRushIngame"))
                watched.hudLabel = rush->_coinsCollectedLabel->text();
        if (eventId.find("HackAttack") == 0)
            if (auto* ball = Screen<UI::Run::Challenges::HackBallIngameScreen>("hackBallIngameScreen"))
                watched.hudLabel = ball->_scoreLabel->text();
        return watched;
    }

    static std::string ReportedScore(const Watched& watched) {
        for (const std::string& line : watched.reported) {
            const auto at = line.find(" score=");
            if (at == std::string::npos) continue;
            const auto end = line.find(' ', at + 7);
            return line.substr(at + 7, end - at - 7);
        }
        return {};
    }
};

Run::Character::Character* Runner() {
    Run::IRun* run = Service::Get<Run::IGameController>()->currentRun();
    return run && run->level() ? dynamic_cast<Run::Character::Character*>(run->level()->character()) : nullptr;
}

bool Current(const char* property) {
    auto ui = Service::Get<UI::Core::IUISystem>();
    return ui->currentScreen() && ui->currentScreen() == ui->screens().TryGetBound(property);
}

// Each kind: the intro, then its own HUD, whose score label ends on the
// score the run reports.
TEST_F(ChallengeHudStartupTest, EachKindShowsTheIntroThenItsHudWhoseLabelEndsOnTheReportedScore) {
    struct Case {
        const char* eventId;
        const char* hud;
    };
    const Case cases[] = {{"TimeTrialUnderground", "TimeTrialInGameScreen"},
                          {"GoldRushDowntown", "GoldRushIngameScreen"},
                          {"HackAttackDowntown", "HackBallIngameScreen"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eventId);
        const Watched watched = Play(c.eventId);
        const std::string score = ReportedScore(watched);
        ASSERT_FALSE(score.empty()) << "the run reports its end";
        std::string order;
        for (const std::string& s : watched.screens)
            order += s + " ";
        const auto intro = order.find("ChallengeIntroScreen");
        const auto hud = order.find(c.hud);
        ASSERT_NE(intro, std::string::npos) << order;
        ASSERT_NE(hud, std::string::npos) << order;
        EXPECT_LT(intro, hud) << order;
        EXPECT_EQ(watched.hudLabel, score);
    }
}

// At 1/60 s frames, by the countdown's first number: the go text and its
// sound 1.2 s plus a second per number after the intro has shown, the HUD
// 0.8 s after that (5.0 s with the default 3), each wait ending at most a
// frame late; a countdown sound for the first number and each later one,
// none with the go.
TEST_F(ChallengeHudStartupTest, TheCountdownGoesAfterItsNumbersAndTheHudFollows) {
    struct Case {
        int duration;
        int goFrames;
        int countdownSounds;
    };
    const Case cases[] = {{3, 252, 3}, {1, 132, 1}, {0, 72, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        const Watched watched = Play("TimeTrialUnderground", 1, [&c](int) {
            if (auto* intro = Screen<UI::Run::ChallengeIntroScreen>("challengeIntroScreen"))
                intro->_countdownDuration = c.duration;
            return false;
        });
        ASSERT_GE(watched.introShowedFrame, 0);
        ASSERT_GE(watched.goFrame, 0);
        ASSERT_GE(watched.hudFrame, 0);
        const int waitsToGo = 3 + std::max(c.duration, 0);
        const int go = watched.goFrame - watched.introShowedFrame;
        const int hud = watched.hudFrame - watched.introShowedFrame;
        EXPECT_GE(go, c.goFrames);
        EXPECT_LE(go, c.goFrames + waitsToGo);
        EXPECT_GE(hud, c.goFrames + 48);
        EXPECT_LE(hud, c.goFrames + 48 + waitsToGo + 4) << "three more waits and the screen's own show";
        EXPECT_EQ(watched.countdownSoundsAtGo, c.countdownSounds);
        EXPECT_EQ(watched.goSoundsAtGo, 1);
        EXPECT_EQ(watched.countdownSounds, c.countdownSounds) << "no countdown sound with the go";
        EXPECT_EQ(watched.goSounds, 1);
    }
}

// A fatal hit in a time trial: the gauge hides, the panel hides with its
// animation and the timer keeps the time of death.
TEST_F(ChallengeHudStartupTest, ATimeTrialDeathHidesTheGaugeAndThePanelAndFreezesTheTimer) {
    int killedAt = -1;
    std::string atDeath;
    std::string later;
    bool gaugeShownBefore = false;
    bool gaugeShownAfter = true;
    bool panelHiding = false;
    Play("TimeTrialUnderground", 1, [&](int frame) {
        auto* trial = Screen<UI::Run::Challenges::TimeTrialInGameScreen>("timeTrialInGame");
        if (!trial || !Current("timeTrialInGame") || !Runner()) return killedAt >= 0;
        auto* timer = trial->_timer->sceneObject()->GetComponent<Engine::Label>();
        if (killedAt < 0) {
            if (Service::Get<Run::IGameController>()->runData()->secondsSpentInLevel().value() < 3.0f) return false;
            gaugeShownBefore = trial->_speedGauge->sceneObject()->activeSelf();
            Runner()->Kill(Run::Character::CollisionType::StraightLow);
            killedAt = frame;
            atDeath = timer->text();
            panelHiding = trial->_inGameChallengeGoalPanel->hideRunning();
            gaugeShownAfter = trial->_speedGauge->sceneObject()->activeSelf();
            return false;
        }
        later = timer->text();
        return frame >= killedAt + 60;
    });
    ASSERT_GE(killedAt, 0);
    EXPECT_TRUE(gaugeShownBefore);
    EXPECT_FALSE(gaugeShownAfter);
    EXPECT_TRUE(panelHiding);
    EXPECT_FALSE(atDeath.empty());
    EXPECT_EQ(later, atDeath);
}

// The time-trial HUD shown for the third run hears each change of the
// elapsed time once: the earlier runs' subscriptions went with their hides.
TEST_F(ChallengeHudStartupTest, AfterThreeRunsTheHudHearsEachChangeOnce) {
    const Watched watched = Play("TimeTrialUnderground", 3);
    ASSERT_GT(watched.secondsChanges, 60);
    EXPECT_EQ(watched.timeTrialUpdates, watched.secondsChanges);
}

// The coin count in its row (9999 to 10 000 re-aligns it), then a fatal
// hit: "0", and later coins reach neither the label nor the panel.
TEST_F(ChallengeHudStartupTest, AGoldRushCountRealignsAtTenThousandAndReadsZeroAfterAFatalHit) {
    std::vector<std::string> seen;
    int alignmentsAtTenThousand = -1;
    int alignmentsBefore = -1;
    int step = 0;
    Play("GoldRushDowntown", 1, [&](int) {
        auto* rush = dynamic_cast<UI::Run::Challenges::GoldRushIngameScreen*>(
            Service::Get<UI::Core::IUISystem>()->screens().TryGetBound("goldRushIngame"));
        if (!rush || !Current("goldRushIngame") || !Runner()) return false;
        Run::IRunData* data = Service::Get<Run::IGameController>()->runData();
        Economy::CoinParameters& coins = *Service::Get<Economy::CurrencyData>()->coinParameters();
        const int count = data->GetEventVariableForCurrency(coins).value();
        switch (step++) {
        case 0:
            data->AddCurrency(coins, 9999 - count);
            alignmentsBefore = rush->rowAlignments();
            seen.push_back(rush->_coinsCollectedLabel->text());
            return false;
        case 1:
            data->AddCurrency(coins, 1);
            alignmentsAtTenThousand = rush->rowAlignments();
            seen.push_back(rush->_coinsCollectedLabel->text());
            return false;
        case 2:
            Runner()->Kill(Run::Character::CollisionType::StraightLow);
            seen.push_back(rush->_coinsCollectedLabel->text());
            EXPECT_FALSE(rush->subscribedForCoins());
            data->AddCurrency(coins, 5);
            seen.push_back(rush->_coinsCollectedLabel->text());
            return true;
        }
        return true;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"9999", "10\u2009000", "0", "0"}));
    EXPECT_EQ(alignmentsAtTenThousand, alignmentsBefore + 1);
}

// Losing the application's focus pauses a gold rush from its HUD (the
// pause popup opens); the time-trial HUD does not listen to it.
TEST_F(ChallengeHudStartupTest, FocusLossPausesAGoldRushButNotATimeTrial) {
    struct Case {
        const char* eventId;
        const char* hud;
        bool pauses;
    };
    const Case cases[] = {{"GoldRushDowntown", "goldRushIngame", true},
                          {"TimeTrialUnderground", "timeTrialInGame", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eventId);
        int lostAt = -1;
        bool popupOpen = false;
        Play(c.eventId, 1, [&](int frame) {
            auto ui = Service::Get<UI::Core::IUISystem>();
            if (lostAt < 0) {
                if (!Current(c.hud) || !Runner() ||
                    Service::Get<Run::IGameController>()->runData()->secondsSpentInLevel().value() < 3.0f)
                    return false;
                Engine::FrameLoop::active()->PostFocus(false);
                lostAt = frame;
                return false;
            }
            if (frame < lostAt + 30) return false;
            popupOpen = ui->currentPopup() != nullptr;
            Engine::FrameLoop::active()->PostFocus(true);
            return true;
        });
        ASSERT_GE(lostAt, 0);
        EXPECT_EQ(popupOpen, c.pauses);
    }
}

// The gold-rush HUD shown before its mode has given it an event.
TEST_F(ChallengeHudStartupTest, AGoldRushHudShownWithoutItsEventRefusesToShow) {
    Engine::Random::ResetShared(7);
    StartupHarness game("challenge-hud-init");
    UseNetwork(game);
    game.Start();
    ASSERT_GT(game.StepUntilMenu(900), 0);
    auto* rush = Screen<UI::Run::Challenges::GoldRushIngameScreen>("goldRushIngame");
    ASSERT_NE(rush, nullptr);
    try {
        rush->Show();
        for (int i = 0; i < 5; ++i)
            game.Step();
        ADD_FAILURE() << "the screen showed";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Init must be called before showing screen");
    }
}

// A fatal hit counts the points down to "0" over one second.
TEST_F(ChallengeHudStartupTest, AHackBallScoreCountsDownToZeroInASecondAfterAFatalHit) {
    int killedAt = -1;
    int zeroAt = -1;
    std::vector<std::string> labels;
    Play("HackAttackDowntown", 1, [&](int frame) {
        auto* ball = dynamic_cast<UI::Run::Challenges::HackBallIngameScreen*>(
            Service::Get<UI::Core::IUISystem>()->screens().TryGetBound("hackBallIngameScreen"));
        if (!ball || !Current("hackBallIngameScreen") || !Runner()) return zeroAt >= 0;
        if (killedAt < 0) {
            if (ball->_scoreLabel->text() == "0" || ball->_scoreLabel->text().empty()) return false;
            Runner()->Kill(Run::Character::CollisionType::StraightLow);
            killedAt = frame;
            labels.push_back(ball->_scoreLabel->text());
            return false;
        }
        labels.push_back(ball->_scoreLabel->text());
        if (ball->_scoreLabel->text() == "0" && zeroAt < 0) zeroAt = frame;
        return zeroAt >= 0;
    });
    ASSERT_GE(killedAt, 0) << "the run scored before the hit";
    ASSERT_GE(zeroAt, 0);
    // Counted down over the second (the last steps round to "0"), through
    // the numbers in between.
    EXPECT_GE(zeroAt - killedAt, 30);
    EXPECT_LE(zeroAt - killedAt, 62);
    const int start = std::stoi(labels.front());
    bool between = false;
    for (const std::string& label : labels)
        between = between || (std::stoi(label) > 0 && std::stoi(label) < start);
    EXPECT_TRUE(between);
}

} // namespace
} // namespace Vellgate::Tests
