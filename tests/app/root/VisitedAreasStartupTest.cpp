// Where the first run starts and what counts as visited, through the real
// composition root on a returning player's folder: the intro chunk that
// loading pre-generates stands in a zone the player has unlocked, loading
// alone visits nothing, and the areas a played run passes through are
// visited (each in an unlocked zone).
#include "StartupHarness.h"
#include "economy/records/IUnlockService.h"
#include "engine/base/Random.h"
#include "level/generation/LevelTreeNode.h"
#include "persistence/save/ChangeableAreaData.h"
#include "persistence/save/ISaveGame.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/level/ILevel.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

TEST(VisitedAreasStartup, TheIntroStandsInAnUnlockedZoneAndOnlyAPlayedRunVisits) {
    for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(seed);
        Engine::Random::ResetShared(seed);
        StartupHarness game("visited-areas");
        game.Start();
        ASSERT_GT(game.StepUntilMenu(600), 0);
        ASSERT_TRUE(game.FinishPrimaryTutorial());
        Engine::Random::ResetShared(seed);
        ASSERT_GT(game.StepUntilMenu(600), 0);
        game.Step(60);
        auto save = Service::Get<Persistence::Save::ISaveGame>();
        auto unlocks = Service::Get<Economy::IUnlockService>();
        auto controller = Service::Get<Run::IGameController>();
        const Level::Generation::LevelTreeNode* node = controller->currentRun()->level()->currentNode();
        ASSERT_NE(node, nullptr);
        // Kept by value: the run passes the intro and its node goes.
        const Level::LevelWorld world = node->world;
        const Level::LevelZone zone = node->zone;
        EXPECT_TRUE(unlocks->IsUnlocked(world, zone)) << "the intro stands in zone " << static_cast<int>(zone);
        EXPECT_TRUE(save->area().record().visitedAreas.empty()) << "loading alone visits nothing";

        ASSERT_TRUE(controller->TryStartNewRun(Run::RunIntro::Skip, false));
        game.Step(60 * 20);
        EXPECT_FALSE(save->area().record().visitedAreas.empty()) << "the played run visits where it runs";
        EXPECT_TRUE(save->area().HasVisited(world, zone)) << "the intro's area counts once run in";
    }
}

} // namespace
} // namespace Vellgate::Tests
