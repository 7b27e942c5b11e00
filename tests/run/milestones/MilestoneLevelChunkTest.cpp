// A milestone chunk: its marker at the milestone, one reward model per
// placement, the model taken away by the report of its own milestone only,
// and the fallback model of a reward that is not an in-run kind.
#include "level/chunks/MilestoneLevelChunk.h"

#include "../../level/generation/ConsoleErrors.h"
#include "economy/InRunLootParameters.h"
#include "economy/Loot.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/PowerupSpawnerData.h"
#include "level/IMilestoneManager.h"
#include "persistence/save/MilestoneCollection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Vellgate;
using Level::MilestoneLevelChunk;

// Answers each chunk with the reward set by the test; the test raises the
// reports.
class ScriptedMilestones final : public Level::IMilestoneManager {
public:
    Engine::EventView<const Level::MilestoneReachedEventArgs&> milestoneReached() override { return reached.view(); }
    void PrepareRun(Run::IRun&) override {}
    void EndRun() override {}
    Persistence::Save::MilestoneCollection GetCurrentSaveData() const override { return {}; }
    bool ShouldSpawnMilestoneChunkAt(float, float) const override { return false; }
    float GetMaxChunkLengthBeforeMilestone(float) const override { return 0.0f; }
    float GetDistanceToMilestoneFrom(float) const override { return 0.0f; }
    // Remembers the distance the chunk asked with, so a test can check the conversion from level
    // units.
    Level::MilestoneReward GetLootForNextMilestoneAfter(float afterDistance) override {
        askedAfter = afterDistance;
        return reward;
    }
    int GetNextMilestonePosition() override { return reward.milestone; }
    // Reports carry no loot; the chunk tests use the distance alone.
    void Report(int distance) { reached.Publish(Level::MilestoneReachedEventArgs(distance, nullptr)); }

    Level::MilestoneReward reward;
    // Starts at -1, which no placement here asks for, so a chunk that never asked is noticed.
    float askedAfter = -1.0f;
    Engine::Event<const Level::MilestoneReachedEventArgs&> reached;
};

class MilestoneLevelChunkTest : public ::testing::Test {
protected:
    MilestoneLevelChunkTest() {
        auto* object = Engine::SceneObject::Create("Milestone_120");
        chunk = object->AddComponent<MilestoneLevelChunk>();
        chunk->_milestoneObject =
            Engine::SceneManager::active()->CreateObject("Marker", object->transform())->transform();
        // X and y are not zero, so a placement that overwrote them along with z would show.
        chunk->_milestoneObject->setLocalPosition({1.0f, 2.0f, 0.0f});
        chunk->_milestoneRewardAnchor =
            Engine::SceneManager::active()->CreateObject("Anchor", object->transform())->transform();
        inRunModel = Engine::SceneObject::Create("CoinsModel");
        ingameModel = Engine::SceneObject::Create("LootModel");
        coins._inRunTemplate = inRunModel;
        coins._ingameTemplate = ingameModel;
        coins.setName("Coins");
        Offer(500);
    }
    // The next placement gets this reward; a chunk already placed keeps its model. Without the
    // in-run kind the in-run template is null and just the in-game one is left to fall back on.
    void Offer(int milestone, bool inRun = true) {
        milestones.reward.milestone = milestone;
        milestones.reward.loot = std::make_shared<Economy::Loot>(&coins, 10);
        milestones.reward.isInRunLoot = inRun;
        milestones.reward.parametersText = "Coins (InRunLootParameters)";
        milestones.reward.inRunTemplate = inRun ? inRunModel : nullptr;
        milestones.reward.ingameTemplate = ingameModel;
    }
    // Placed with its start at startUnits and the milestone 30 units in.
    void Place(float startUnits) {
        chunk->Init(milestones, scale, nullptr, Level::LevelZone::Zone1, Level::LevelZoneSection::Middle, startUnits,
                    spawnerData, 30.0f, true);
    }
    // Counts what hangs under the anchor, which also catches an old model left beside the new one.
    int Models() const { return chunk->_milestoneRewardAnchor->childCount(); }

    Engine::Runtime runtime;
    ScriptedMilestones milestones;
    // Three level units make one unit of run distance.
    Level::Generation::RunDistanceScale scale{3.0f};
    Interactables::PowerupSpawnerData spawnerData;
    Economy::InRunLootParameters coins;
    Engine::SceneObject* inRunModel = nullptr;
    Engine::SceneObject* ingameModel = nullptr;
    MilestoneLevelChunk* chunk = nullptr;
};

TEST_F(MilestoneLevelChunkTest, APlacementAsksForTheRewardAfterItsStartAndMarksTheMilestone) {
    Place(1410.0f);
    // 1410 / 3 = 470.
    EXPECT_FLOAT_EQ(milestones.askedAfter, 470.0f) << "the start in run distance";
    EXPECT_EQ(chunk->milestoneDistance(), 500);
    // Only z changes, to the 30 units given to Init; x and y stay as the constructor set them.
    EXPECT_EQ(chunk->_milestoneObject->localPosition(), Engine::Vector3(1.0f, 2.0f, 30.0f));
    ASSERT_NE(chunk->milestoneLootObject(), nullptr);
    EXPECT_EQ(chunk->milestoneLootObject()->transform()->parent(), chunk->_milestoneRewardAnchor);
    EXPECT_EQ(chunk->milestoneLootObject()->transform()->localPosition(), Engine::Vector3(0.0f));
}

TEST_F(MilestoneLevelChunkTest, AReusedChunkReplacesItsModel) {
    Place(1410.0f);
    Engine::SceneObject* first = chunk->milestoneLootObject();
    Offer(1000);
    Place(2910.0f);
    // The models are counted after one frame, so a removal that takes effect only within the frame
    // has been done by then.
    runtime.RunFrame();
    EXPECT_NE(chunk->milestoneLootObject(), first);
    EXPECT_EQ(Models(), 1) << "one reward model per instance";
}

TEST_F(MilestoneLevelChunkTest, OnlyTheReportOfItsOwnMilestoneOrAnEarlierOneTakesTheModel) {
    struct Case {
        int reported;
        bool modelStays;
    };
    // The chunk stands for milestone 500: a report of 500 or of the earlier 499 takes the model, a
    // report of 1000 leaves it.
    for (const Case c : {Case{500, false}, Case{499, false}, Case{1000, true}}) {
        SCOPED_TRACE(c.reported);
        // Placing again brings back the model and the listener that the previous case used up.
        Place(1410.0f);
        ASSERT_TRUE(chunk->listening());
        milestones.Report(c.reported);
        EXPECT_EQ(chunk->milestoneLootObject() != nullptr, c.modelStays);
        EXPECT_FALSE(chunk->listening()) << "the listener goes at the first report";
        // In the 1000 case this is the chunk's own milestone, and the model still stays, because
        // the first report ended the listening.
        milestones.Report(500);
        EXPECT_EQ(chunk->milestoneLootObject() != nullptr, c.modelStays) << "later reports are not heard";
    }
}

TEST_F(MilestoneLevelChunkTest, ARewardThatIsNotAnInRunKindShowsItsInGameModelAndLogsOncePerPlacement) {
    Offer(500, false);
    Vellgate::Tests::ConsoleErrors errors;
    Place(1410.0f);
    ASSERT_NE(chunk->milestoneLootObject(), nullptr);
    // rfind from position 0 tests for a prefix, so the instance may carry an addition after the
    // template's name.
    EXPECT_EQ(chunk->milestoneLootObject()->name().rfind("LootModel", 0), 0u);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("Milestone Loot is not InRunLootParameters: 'Coins (InRunLootParameters)'\n"
                                   "Using loot prefab as fallback."),
              std::string::npos);
    // The same reward placed a second time is logged again: one line for each placement, two in
    // all.
    Place(1410.0f);
    EXPECT_EQ(errors.lines.size(), 2u);
}

} // namespace
