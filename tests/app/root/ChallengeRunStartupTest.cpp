// Challenge runs as the headless game plays them (vellgate --headless
// --challenge <id>), through the real composition root against the test
// backend's sample settings, which schedule both challenges: the autopilot
// starts the event's run as its play button does, plays the fixed
// three-chunk track to its end and reports the run's end of the challenge;
// the same seed and frame times report the same; an id without a
// challenge is refused before a run is built; a kill around the game over
// leaves its rewards paid once or not at all. The medal's celebration
// shows the event's title and the run's score.

#include "AnalyticsJournal.h"
#include "ChallengeRunFlow.h"
#include "app/root/Service.h"
#include "app/states/AppRunState.h"
#include "app/states/Autopilot.h"
#include "app/states/AutopilotHackBallScreen.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/Wallet.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/VirtualClock.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "interactables/HackBallMonitorTarget.h"
#include "level/chunks/LevelChunk.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "onboarding/celebrations/ChallengeMedalCelebrationFlow.h"
#include "run/ChallengeGameMode.h"
#include "run/GameMode.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/level/ILevel.h"
#include "test-backend/NtpResponder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

struct Played {
    std::vector<std::string> reported;
    std::vector<std::string> refusals;
    std::vector<std::string> runLines;
    // The chunks the runner entered, in order, per run.
    std::vector<std::vector<std::string>> chunks;
    std::vector<bool> revivable;
    std::string droneId;
    bool completed = false;
    bool quit = false;
    int exitCode = 0;
    bool runLeftBuilt = false;
    std::string digest;
    // The frame the run state was left on (-1: never), the coins before the
    // run, and, after a kill, the coins once the next start has settled and
    // whether that start went back into a run.
    int runLeftFrame = -1;
    int coinsBefore = -1;
    int coinsAfterRestart = -1;
    int coinsAtEnd = -1;
    bool resumedAfterRestart = false;
    // The engine's time scale once the run is over; a hack-ball run's hits.
    float timeScaleAtEnd = -1.0f;
    std::vector<int> hackBallHits;
    // What the medal's celebration showed: the event's title and the score.
    std::string medalTitle;
    std::string medalScore;
    // Whether the monitors' hack sound was playing as each hit landed.
    std::vector<bool> hackSoundAtHits;
    // The parameters of the last "HackAttackChallenge" sent to the journal.
    std::map<std::string, std::string> hackAttack;
};

class ChallengeRunStartupTest : public ChallengeRunFlow {
protected:
    static constexpr int PilotFrame = 300;

    // A sound playing at a hacked monitor: one-shots layer on a borrowed
    // source, which follows the monitor it plays for.
    static bool HackSoundPlaying() {
        std::vector<Engine::AudioSource*> sources;
        Engine::SceneObject::FindObjectsOfType(sources);
        std::vector<Interactables::HackBallMonitorTarget*> monitors;
        Engine::SceneObject::FindObjectsOfType(monitors);
        return std::any_of(sources.begin(), sources.end(), [&monitors](const Engine::AudioSource* source) {
            return source->isPlaying() &&
                   std::any_of(monitors.begin(), monitors.end(), [source](Interactables::HackBallMonitorTarget* m) {
                       return m->hacked() &&
                              glm::length(m->transform()->position() - source->transform()->position()) < 1e-3f;
                   });
        });
    }

    static int Coins() {
        return Service::Get<Economy::Wallet>()->GetCurrencyAmount(
            *Service::Get<Economy::CurrencyData>()->coinParameters());
    }

    // The texts of the medal's flow while it shows (the autopilot dismisses
    // it, so its walk of the rewards is the flow's own tests').
    static void RecordMedal(Played& played) {
        std::shared_ptr<Onboarding::CelebrationPopup> popup;
        try {
            popup = Service::Get<Onboarding::CelebrationPopup>();
        } catch (const std::exception&) {
            return;
        }
        auto* medal = popup ? dynamic_cast<Onboarding::ChallengeMedalCelebrationFlow*>(popup->currentFlow()) : nullptr;
        if (!medal) return;
        played.medalTitle = medal->_challengeEventTitle ? medal->_challengeEventTitle->text() : "";
        played.medalScore = medal->_scoreLabel ? medal->_scoreLabel->text() : "";
    }

    // killAt >= 0 ends the start at that frame without saving, as a killed
    // process would, and starts the game again; quitAt >= 0 gives the run
    // up at that frame (paused, then the menu).
    Played Play(const std::string& eventId, int seed, int frames = 60 * 70, int killAt = -1, int quitAt = -1,
                bool hackBallTaps = true) {
        Engine::Random::ResetShared(seed);
        StartupHarness game("challenge-run");
        auto journal = std::make_shared<Engine::PlatformJournal>();
        game.settings.analyticsJournal = journal;
        UseNetwork(game);
        game.Start();
        // The menu comes when the backend's answers arrive, on the workers'
        // time; the autopilot takes over at one fixed frame, so that every
        // play's run starts on the same frame and the same times.
        EXPECT_GT(game.StepUntilMenu(PilotFrame - 1, true), 0) << "the menu by frame " << PilotFrame;
        while (Engine::Time::frameCount() < PilotFrame)
            game.Step();
        Engine::ScriptedInputSource keys{160.0f};
        Engine::InputSystem input(game.runtime->loop(), &keys);
        // One run, then back to the menu and quit.
        App::States::Autopilot* pilot = StartPilot(game, eventId, seed, keys);
        pilot->hackBallTaps = hackBallTaps;

        Played played;
        Engine::Subscription reported =
            pilot->challengeReported().Subscribe([&](const std::string& line) { played.reported.push_back(line); });
        Engine::Subscription refused =
            pilot->refused().Subscribe([&](const std::string& reason) { played.refusals.push_back(reason); });
        Engine::Subscription ran =
            pilot->runEnded().Subscribe([&](const std::string& line) { played.runLines.push_back(line); });
        Engine::Subscription entered;
        const Run::IRun* watched = nullptr;
        bool wasInRun = false;
        std::size_t hitsSeen = 0;
        for (int i = 0; i < frames && !pilot->quitRequested(); ++i) {
            if (i == killAt) break;
            if (i == quitAt) {
                auto controller = Service::Get<Run::IGameController>();
                EXPECT_TRUE(controller->isInRun());
                controller->PauseRun();
                controller->StopRun();
            }
            game.Step();
            auto* runState =
                game.machine() ? dynamic_cast<App::States::AppRunState*>(game.machine()->currentState()) : nullptr;
            Run::IRun* run = runState ? runState->currentRun() : nullptr;
            if (run && !wasInRun) played.coinsBefore = Coins();
            if (!run && wasInRun && played.runLeftFrame < 0) played.runLeftFrame = i;
            wasInRun = run != nullptr;
            if (run && run != watched && run->level()) {
                watched = run;
                played.chunks.emplace_back();
                played.revivable.push_back(run->gameMode() && run->gameMode()->canRevive());
                entered = run->level()->onTraversedToNewChunk().Subscribe(
                    [&played](Level::LevelChunk*, Level::LevelChunk* to) {
                        if (to) played.chunks.back().push_back(to->name());
                    });
            }
            RecordMedal(played);
            if (const auto* screen = pilot->hackBallScreen(); screen && screen->hits().size() > hitsSeen) {
                hitsSeen = screen->hits().size();
                played.hackSoundAtHits.push_back(HackSoundPlaying());
            }
            if (run && run->runData()) {
                played.completed = run->runData()->runCompleted().value();
                if (!run->runData()->getAwayDroneID().empty()) played.droneId = run->runData()->getAwayDroneID();
            }
        }
        entered.Unsubscribe();
        if (killAt >= 0) {
            reported.Unsubscribe();
            refused.Unsubscribe();
            ran.Unsubscribe();
            game.Restart();
            EXPECT_GT(game.StepUntilMenu(900), 0);
            for (int i = 0; i < 300; ++i) {
                game.Step();
                played.resumedAfterRestart =
                    played.resumedAfterRestart || Service::Get<Run::IGameController>()->isInRun();
            }
            played.coinsAfterRestart = Coins();
            return played;
        }
        played.coinsAtEnd = Coins();
        played.timeScaleAtEnd = Engine::Time::timeScale();
        if (const auto* screen = pilot->hackBallScreen()) played.hackBallHits = screen->hits();
        for (const TestSupport::LoggedEvent& event : TestSupport::EventSdkEventsOf(*journal))
            if (event.eventId == "HackAttackChallenge")
                played.hackAttack =
                    std::map<std::string, std::string>(event.parameters.begin(), event.parameters.end());
        played.quit = pilot->quitRequested();
        played.exitCode = game.runtime->loop().exitCode();
        // In the run state, or holding a prepared run of a challenge.
        auto controller = App::Root::Service::Get<Run::IGameController>();
        played.runLeftBuilt =
            controller->isInRun() ||
            (controller->currentRun() && dynamic_cast<Run::ChallengeGameMode*>(controller->currentRun()->gameMode()));
        played.digest = pilot->digest();
        return played;
    }
};

std::vector<std::string> ChallengeLinesOf(const Played& played) {
    std::vector<std::string> lines = played.runLines;
    lines.insert(lines.end(), played.reported.begin(), played.reported.end());
    return lines;
}

TEST_F(ChallengeRunStartupTest, AGoldRushRunCompletesItsTrackWithTheGetawayDroneAndReportsItsEndTheSameEachTime) {
    const Played first = Play("GoldRushDowntown", 7);
    ASSERT_TRUE(first.refusals.empty()) << first.refusals.front();
    EXPECT_TRUE(first.quit);
    EXPECT_EQ(first.exitCode, 0);
    ASSERT_EQ(first.runLines.size(), 1u);
    EXPECT_NE(first.runLines[0].find(" end=completed"), std::string::npos) << first.runLines[0];
    EXPECT_TRUE(first.completed);
    EXPECT_FALSE(first.droneId.empty()) << "the last chunk's getaway drone took the runner";

    // The fixed track: the list's chunks in list order, from the first.
    ASSERT_EQ(first.chunks.size(), 1u);
    const std::vector<std::string> track = {"Main_GoldRush_Coins_90", "Main_GoldRush_Lines_120",
                                            "Main_GoldRush_Getaway_60"};
    ASSERT_GE(first.chunks[0].size(), 2u);
    for (std::size_t i = 0; i < first.chunks[0].size(); ++i)
        EXPECT_EQ(first.chunks[0][i].rfind(track[i % 3], 0), 0u) << i << ": " << first.chunks[0][i];
    EXPECT_FALSE(first.revivable[0]);

    ASSERT_EQ(first.reported.size(), 4u);
    const std::regex result(
        R"(challenge: GoldRushDowntown completed=yes score=(\d+) medal=(\w+) previous=none new=(\w+) best=yes)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(first.reported[0], m, result)) << first.reported[0];
    const int coins = std::stoi(m[1]);
    EXPECT_GT(coins, 0);
    EXPECT_EQ(m[2], m[3]) << "a first completion earns its score's medal";
    EXPECT_TRUE(std::regex_match(
        first.reported[1],
        std::regex(R"(challenge: xp base=\d+ multiplier=-?\d+ total=[1-9]\d* eventCompleted=(yes|no))")))
        << first.reported[1];
    EXPECT_NE(first.reported[2], "challenge: goals none") << "the medal's goals are celebrated";
    EXPECT_EQ(first.reported[3].rfind("challenge: wallet RunGoldRushDowntown Coins +" + std::to_string(coins), 0), 0u)
        << "the coins are paid first, under the event: " << first.reported[3];
    EXPECT_NE(first.reported[3].find("; GoldRushDowntown "), std::string::npos)
        << "then the goals' rewards, under the event id: " << first.reported[3];

    EXPECT_EQ(first.medalScore, m[1].str()) << "the medal's celebration shows the run's score";
    EXPECT_EQ(first.medalTitle, "Gold Rush: Downtown") << "and the event's title";

    const Played second = Play("GoldRushDowntown", 7);
    EXPECT_EQ(ChallengeLinesOf(second), ChallengeLinesOf(first));
    EXPECT_EQ(second.digest, first.digest);
}

TEST_F(ChallengeRunStartupTest, ATimeTrialRunCompletesItsTrackAndScoresItsTime) {
    const Played played = Play("TimeTrialUnderground", 7);
    ASSERT_TRUE(played.refusals.empty()) << played.refusals.front();
    ASSERT_EQ(played.runLines.size(), 1u);
    EXPECT_NE(played.runLines[0].find(" end=completed"), std::string::npos) << played.runLines[0];
    EXPECT_FALSE(played.droneId.empty());
    ASSERT_EQ(played.chunks.size(), 1u);
    ASSERT_FALSE(played.chunks[0].empty());
    EXPECT_EQ(played.chunks[0][0].rfind("Main_TimeTrial_", 0), 0u) << played.chunks[0][0];
    EXPECT_FALSE(played.revivable[0]);
    ASSERT_EQ(played.reported.size(), 4u);
    EXPECT_TRUE(std::regex_match(
        played.reported[0],
        std::regex(
            R"(challenge: TimeTrialUnderground completed=yes score=\S+ medal=\w+ previous=none new=\w+ best=yes)")))
        << played.reported[0];
    EXPECT_EQ(played.reported[3].find("RunTimeTrialUnderground Coins"), std::string::npos)
        << "a time trial pays no run coins: " << played.reported[3];
}

TEST_F(ChallengeRunStartupTest, AnIdWithoutAChallengeIsRefusedBeforeARunIsBuilt) {
    const Played played = Play("NoSuchChallenge", 7, 60 * 10);
    ASSERT_EQ(played.refusals.size(), 1u);
    EXPECT_EQ(played.refusals[0].rfind("no challenge event NoSuchChallenge (the content has ", 0), 0u)
        << played.refusals[0];
    EXPECT_TRUE(played.quit);
    EXPECT_EQ(played.exitCode, App::States::Autopilot::RefusedExitCode);
    EXPECT_FALSE(played.runLeftBuilt);
    EXPECT_TRUE(played.runLines.empty());
    EXPECT_TRUE(played.reported.empty());
}

// A run given up half-way is not the challenge's: no game over, no
// recorded score, no goal, no coin.
TEST_F(ChallengeRunStartupTest, AGoldRushRunGivenUpPaysAndRecordsNothing) {
    const Played whole = Play("GoldRushDowntown", 7);
    ASSERT_GT(whole.runLeftFrame, 0);
    const Played quit = Play("GoldRushDowntown", 7, 60 * 70, -1, whole.runLeftFrame - 60 * 10);
    ASSERT_EQ(quit.runLines.size(), 1u);
    EXPECT_EQ(quit.runLines[0].find(" end=completed"), std::string::npos) << quit.runLines[0];
    EXPECT_FALSE(quit.completed);
    EXPECT_TRUE(quit.reported.empty()) << quit.reported.front();
    EXPECT_EQ(quit.coinsAtEnd, quit.coinsBefore);
}

// Killed at any frame around the run's end, the next start has the run's
// coins and goals' rewards paid together once (killed after the frame the
// run ended on) or not at all (before), and never goes back into the run.
TEST_F(ChallengeRunStartupTest, AKillAroundTheGameOverPaysEachRewardOnceOrNotAtAll) {
    const Played whole = Play("GoldRushDowntown", 7);
    ASSERT_GT(whole.runLeftFrame, 0);
    ASSERT_GE(whole.coinsBefore, 0);
    const int paid = whole.coinsAtEnd - whole.coinsBefore;
    ASSERT_GT(paid, 0);
    for (const int offset : {-30, -2, -1, 0, 1, 2, 30, 120}) {
        SCOPED_TRACE(offset);
        const Played killed = Play("GoldRushDowntown", 7, 60 * 70, whole.runLeftFrame + offset);
        ASSERT_GE(killed.coinsBefore, 0);
        const int after = killed.coinsAfterRestart - killed.coinsBefore;
        EXPECT_TRUE(after == 0 || after == paid) << after << " of " << paid;
        EXPECT_FALSE(killed.resumedAfterRestart) << "a challenge run is never resumed";
    }
}

// A hack-ball run: the autopilot taps each throw's timing game at the
// centre (the table's first row) or never; the run ends with its points
// and completion reported, time back at scale 1, and a second run of the
// same seed scores the same throws.
TEST_F(ChallengeRunStartupTest, AHackBallRunThrowsItsBallsAndScoresItsTapsTheSameEachTime) {
    const Played tapped = Play("HackAttackDowntown", 7);
    ASSERT_TRUE(tapped.refusals.empty()) << tapped.refusals.front();
    ASSERT_EQ(tapped.runLines.size(), 1u);
    EXPECT_NE(tapped.runLines[0].find(" end=completed"), std::string::npos) << tapped.runLines[0];
    EXPECT_FALSE(tapped.revivable[0]);
    ASSERT_FALSE(tapped.hackBallHits.empty()) << "the balls reached their monitors";
    for (int hit : tapped.hackBallHits)
        EXPECT_EQ(hit, 10) << "a tap at the centre earns the first row";
    ASSERT_EQ(tapped.reported.size(), 4u);
    int points = 0;
    for (int hit : tapped.hackBallHits)
        points += hit;
    EXPECT_EQ(tapped.reported[0].rfind(
                  "challenge: HackAttackDowntown completed=yes score=" + std::to_string(points) + " ", 0),
              0u)
        << tapped.reported[0];
    EXPECT_EQ(tapped.timeScaleAtEnd, 1.0f);
    // The journal's end of the run: the points, each ball's fate and each monitor's points in the order met.
    std::string hits;
    for (int hit : tapped.hackBallHits)
        hits += (hits.empty() ? "" : ";") + std::to_string(hit);
    const auto sent = [&tapped](const char* key) {
        const auto found = tapped.hackAttack.find(key);
        return found != tapped.hackAttack.end() ? found->second : std::string("(not sent)");
    };
    // Monitors and balls of chunks set up ahead of the runner as the track ends stay at -1 (never reached, still
    // open) after the ones met.
    EXPECT_EQ(sent("TotalPoints"), std::to_string(points));
    EXPECT_EQ(sent("Points").rfind(hits, 0), 0u) << sent("Points");
    EXPECT_TRUE(std::regex_match(sent("Points").substr(hits.size()), std::regex("(;-1)*"))) << sent("Points");
    const std::string balls = sent("BallsPickedUp");
    EXPECT_TRUE(std::regex_match(balls, std::regex("1(;1)*(;-1)*"))) << balls;
    // The balls taken: the 1s that are not part of a -1.
    EXPECT_EQ(std::to_string(std::count(balls.begin(), balls.end(), '1') - std::count(balls.begin(), balls.end(), '-')),
              sent("TotalBallsPickedUp"))
        << balls;
    EXPECT_EQ(sent("CompletionState"), "Success");
    EXPECT_EQ(tapped.hackSoundAtHits, std::vector<bool>(tapped.hackBallHits.size(), true))
        << "each hacked monitor plays the shared hack sound";

    const Played again = Play("HackAttackDowntown", 7);
    ASSERT_FALSE(again.reported.empty());
    EXPECT_EQ(again.reported[0], tapped.reported[0]);
    EXPECT_EQ(again.hackBallHits, tapped.hackBallHits);

    const Played untapped = Play("HackAttackDowntown", 7, 60 * 70, -1, -1, false);
    ASSERT_FALSE(untapped.hackBallHits.empty());
    for (int hit : untapped.hackBallHits)
        EXPECT_EQ(hit, 1) << "an arrow never tapped is at the limit: the last row";
    EXPECT_EQ(untapped.timeScaleAtEnd, 1.0f);
}

} // namespace
} // namespace Vellgate::Tests
