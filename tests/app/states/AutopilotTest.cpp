// The autopilot through the real composition root: generated runs played
// back to back with their report lines, and the same seed and frame times
// giving the same run, a challenge's run too.
#include "app/states/Autopilot.h"

#include "../root/StartupHarness.h"
#include "engine/base/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace {

using Vellgate::App::States::Autopilot;
using Vellgate::Tests::StartupHarness;

struct Played {
    std::vector<std::string> lines;
    std::string digest;
    bool quit = false;
};

// Starts the game with the seed, flies the autopilot for the given frames
// (runs of the challenge event of that id, if given) and collects what it
// reported.
Played Play(int seed, int frames, double runSeconds, double playSeconds, const std::string& challenge = "") {
    Engine::Random::ResetShared(seed);
    StartupHarness harness("autopilot");
    harness.Start();
    Engine::SceneObject* pilotObject = harness.runtime->scenes().CreateObject("Autopilot");
    harness.runtime->scenes().DontDestroyOnLoad(pilotObject);
    auto* pilot = pilotObject->AddComponent<Autopilot>();
    pilot->seed = seed;
    pilot->runSeconds = runSeconds;
    pilot->playSeconds = playSeconds;
    pilot->challengeEventId = challenge;
    Played played;
    Engine::Subscription sub =
        pilot->runEnded().Subscribe([&](const std::string& line) { played.lines.push_back(line); });
    harness.Step(frames);
    played.digest = pilot->digest();
    played.quit = pilot->quitRequested();
    return played;
}

TEST(AutopilotTest, RunsBackToBackReportTheirGeneratedTrack) {
    // Each run opens with its six-second intro.
    const Played played = Play(7, 60 * 40, 12.0, 24.0);
    ASSERT_GE(played.lines.size(), 2u) << "24 s of play in 12-second runs";
    EXPECT_TRUE(played.quit) << "back in the menu once the time was played";
    const std::regex line(
        R"(run: seed=7 distance=(\d+) score=(\d+) coins=(\d+) chunks=(\d+) peakLiveChunks=(\d+) frames=(\d+) milestones=\d+ hardest=\w+ end=(\w+))");
    for (const std::string& text : played.lines) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(text, m, line)) << text;
        EXPECT_GT(std::stoi(m[1]), 10) << "the runner ran a generated track: " << text;
        EXPECT_GT(std::stoi(m[3]), 0) << "the runner picked up the track's coins: " << text;
        EXPECT_GT(std::stoi(m[4]), 3) << text;
        EXPECT_LE(std::stoi(m[5]), std::stoi(m[4])) << text;
        EXPECT_GE(std::stoi(m[6]), 5 * 60) << text;
    }
    // The frames may differ by the menu's frame alignment; the rest may not.
    auto withoutFrames = [](const std::string& text) { return text.substr(0, text.find(" frames=")); };
    EXPECT_EQ(withoutFrames(played.lines[0]), withoutFrames(played.lines[1]))
        << "each run starts afresh: counters and the track restart";
}

TEST(AutopilotTest, TheSameSeedAndFrameTimesGiveTheSameRun) {
    const Played first = Play(42, 60 * 8, 60.0, -1.0);
    const Played second = Play(42, 60 * 8, 60.0, -1.0);
    EXPECT_EQ(first.digest, second.digest);
    const Played shorter = Play(42, 60 * 7, 60.0, -1.0);
    EXPECT_NE(first.digest, shorter.digest) << "the digest follows the run as it goes";

    // A challenge run too, on its own fixed track.
    const Played rush = Play(42, 60 * 12, 60.0, -1.0, "GoldRushDowntown");
    const Played rushAgain = Play(42, 60 * 12, 60.0, -1.0, "GoldRushDowntown");
    EXPECT_EQ(rush.digest, rushAgain.digest);
    EXPECT_NE(rush.digest, Play(42, 60 * 12, 60.0, -1.0).digest) << "the challenge's run is not the normal run";
}

} // namespace

namespace {

// The game's own session play (PlayAsSession, as the headless game and the
// window's autoplay use it) on a fresh folder through the real composition
// root: the tutorial, then runs a fair player steers (a reaction time,
// seeded mistakes), each paused once, until their runners die. The run lines and the
// digest are pinned: a change to how the autopilot plays, to the content or
// to the simulation shows here first. After a deliberate change, replace
// them with what the failure prints.
TEST(AutopilotTest, TheGamesOwnSessionEndsItsRunsByCollisionsAndIsPinned) {
    constexpr int Seed = 3;
    Engine::Random::ResetShared(Seed);
    StartupHarness harness("autopilot-session");
    harness.Start();
    Engine::ScriptedInputSource keys(160.0f);
    Engine::InputSystem input(harness.runtime->loop(), &keys);
    Engine::SceneObject* pilotObject = harness.runtime->scenes().CreateObject("Autopilot");
    harness.runtime->scenes().DontDestroyOnLoad(pilotObject);
    auto* pilot = pilotObject->AddComponent<Autopilot>();
    pilot->seed = Seed;
    pilot->steeringInput = &keys;
    pilot->PlayAsSession();
    pilot->playSeconds = 60.0;
    std::vector<std::string> lines, actions;
    Engine::Subscription ended = pilot->runEnded().Subscribe([&](const std::string& line) { lines.push_back(line); });
    Engine::Subscription acted =
        pilot->acted().Subscribe([&](const std::string& action) { actions.push_back(action); });
    for (int frame = 0; frame < 60 * 60 * 20 && !pilot->quitRequested(); ++frame)
        harness.Step();
    ASSERT_TRUE(pilot->quitRequested());

    std::string printed;
    for (const std::string& line : lines)
        printed += "        \"" + line + "\",\n";
    ASSERT_GE(lines.size(), 2u) << printed;
    EXPECT_NE(lines.front().find(" end=tutorial"), std::string::npos) << lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_NE(lines[i].find(" end=died:"), std::string::npos)
            << "a run ended by its runner's collision: " << lines[i];
    EXPECT_NE(std::find(actions.begin(), actions.end(), "runner died"), actions.end());
    // The run after the tutorial is paused once with the HUD's button and
    // resumed with the pause popup's.
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "press pause"), 1);
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "press resume"), 1);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "run: seed=3 distance=59 score=21 coins=15 chunks=6 peakLiveChunks=5 frames=1772 milestones=0 "
                         "hardest=Easy end=tutorial",
                         "run: seed=3 distance=1354 score=475 coins=833 chunks=91 peakLiveChunks=11 frames=15301 "
                         "milestones=2 hardest=Hard end=died:StraightLowHigh",
                     }))
        << printed;
    EXPECT_EQ(pilot->digest(), "44cd0c0a8d9e0331");
}

} // namespace
