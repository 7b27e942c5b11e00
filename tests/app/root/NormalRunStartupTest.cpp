// A five-minute normal run through the real composition root, played by the
// autopilot at the content's 12.5 units/s: the track's zones follow their
// sections, the milestones of the content's milestone data are passed at
// their distances, a milestone point never falls inside a regular chunk,
// and the same seed and frame times give the same run.
#include "StartupHarness.h"
#include "app/states/AppRunState.h"
#include "app/states/Autopilot.h"
#include "engine/base/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/Time.h"
#include "level/IMilestoneManager.h"
#include "level/chunks/LevelChunk.h"
#include "level/chunks/MilestoneLevelChunk.h"
#include "level/generation/LevelTreeNode.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/level/ILevel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Level::LevelZoneSection;

struct Visit {
    const Level::Generation::LevelTreeNode* node;
    Level::LevelWorld world;
    Level::LevelZone zone;
    LevelZoneSection section;
    float start;
    float length;
    bool milestoneChunk;
    std::string name;
};

struct Reached {
    int distance;
    float runSeconds;
    // How far along the track the runner was, in world units.
    float units;
};

struct FiveMinutes {
    std::vector<Visit> visits;
    std::vector<Reached> reached;
    std::string digest;
};

FiveMinutes Play(int seed) {
    Engine::Random::ResetShared(seed);
    StartupHarness harness("normal-run");
    harness.Start();
    // The menu comes when the start's workers have answered, on their real
    // time; the autopilot takes over at one fixed frame, so that both plays
    // start their run on the same frame with the same times.
    constexpr int PilotFrame = 600;
    EXPECT_GT(harness.StepUntilMenu(PilotFrame - 1), 0) << "the menu by frame " << PilotFrame;
    while (Engine::Time::frameCount() < PilotFrame)
        harness.Step();
    FiveMinutes played;
    auto milestones = Service::Get<Level::IMilestoneManager>();
    auto controller = Service::Get<Run::IGameController>();
    Engine::Subscription reached =
        milestones->milestoneReached().Subscribe([&](const Level::MilestoneReachedEventArgs& e) {
            const Run::IRun* run = controller->currentRun();
            const Level::Generation::LevelTreeNode* node = run && run->level() ? run->level()->currentNode() : nullptr;
            played.reached.push_back(
                {e.distance, run ? run->runData()->secondsSpentInLevel().value() : -1.0f,
                 node ? node->startDistance + run->level()->distanceMovedOnCurrentChunk() : -1.0f});
        });
    Engine::SceneObject* pilotObject = harness.runtime->scenes().CreateObject("Autopilot");
    harness.runtime->scenes().DontDestroyOnLoad(pilotObject);
    auto* pilot = pilotObject->AddComponent<App::States::Autopilot>();
    pilot->seed = seed;
    pilot->runSeconds = 300.0;
    pilot->tutorialRunSeconds = 300.0;
    // The track is solid: the pilot steers by keys, as a player would, so
    // that its runner lives the five minutes.
    Engine::ScriptedInputSource keys(160.0f);
    Engine::InputSystem input(harness.runtime->loop(), &keys);
    pilot->steeringInput = &keys;
    for (int frame = 0; frame < 60 * 310; ++frame) {
        harness.Step();
        const Run::IRun* run = controller->currentRun();
        const auto* node = run && run->level() ? run->level()->currentNode() : nullptr;
        if (!node || (!played.visits.empty() && played.visits.back().node == node)) continue;
        const Level::LevelChunk* chunk = node->levelChunk();
        played.visits.push_back({node, node->world, node->zone, node->zoneSection, node->startDistance, chunk->length(),
                                 dynamic_cast<const Level::MilestoneLevelChunk*>(chunk) != nullptr,
                                 chunk->sceneObject()->name()});
    }
    played.digest = pilot->digest();
    return played;
}

TEST(NormalRunStartupTest, FiveMinutesOnTheNormalGenerator) {
    const FiveMinutes played = Play(3);
    ASSERT_GT(played.visits.size(), 20u);

    // The first zone is short (the intro and the tutorial chunks keep its
    // Start); the second runs Start, Middle ..., End, and the third begins
    // with Start.
    std::vector<LevelZoneSection> sections;
    int zoneChanges = 0;
    for (std::size_t i = 1; i < played.visits.size() && zoneChanges < 2; ++i) {
        const Visit& v = played.visits[i];
        const Visit& before = played.visits[i - 1];
        if (v.zone != before.zone || v.world != before.world) ++zoneChanges;
        if (zoneChanges == 0) continue;
        if (zoneChanges == 2 || sections.empty() || sections.back() != v.section) sections.push_back(v.section);
    }
    ASSERT_GE(sections.size(), 4u);
    EXPECT_EQ(sections.front(), LevelZoneSection::Start);
    EXPECT_EQ(sections[1], LevelZoneSection::Middle);
    EXPECT_EQ(sections[sections.size() - 2], LevelZoneSection::End);
    EXPECT_EQ(sections.back(), LevelZoneSection::Start);

    // 500 m and 1000 m are 1500 and 3000 units along the track, passed
    // within a second's run of them; at 12.5 units/s that is about 120 s
    // and 240 s in, a little later for the time the steering costs, and
    // some 7 s later for the tutorial's rewind at its first obstacle, which
    // the autopilot runs into as a new player.
    ASSERT_GE(played.reached.size(), 2u);
    EXPECT_EQ(played.reached[0].distance, 500);
    EXPECT_NEAR(played.reached[0].units, 1500.0f, 12.5f);
    EXPECT_NEAR(played.reached[0].runSeconds, 127.0f, 3.0f);
    EXPECT_EQ(played.reached[1].distance, 1000);
    EXPECT_NEAR(played.reached[1].units, 3000.0f, 12.5f);
    EXPECT_NEAR(played.reached[1].runSeconds, 247.0f, 3.0f);

    // A milestone point lies only inside the chunk placed for it.
    int milestoneChunks = 0;
    for (const Visit& v : played.visits) {
        for (float point : {1500.0f, 3000.0f}) {
            if (v.start < point && point < v.start + v.length) {
                EXPECT_TRUE(v.milestoneChunk) << v.name << " spans the milestone at " << point << " from " << v.start;
            }
        }
        if (v.milestoneChunk) ++milestoneChunks;
    }
    EXPECT_EQ(milestoneChunks, 2);

    EXPECT_EQ(Play(3).digest, played.digest) << "the same seed and frame times give the same run";
}

} // namespace
} // namespace Vellgate::Tests
