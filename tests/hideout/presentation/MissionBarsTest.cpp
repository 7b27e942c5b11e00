// The mission room's bars: the rule as a table, and the bars a room state
// places over the kit's mission service (two slots, six crew): idle at
// first, top idle with middle and bottom in progress while one mission
// runs and another can start, ready once it can be claimed, and nothing
// left under the anchors after the state is left.

#include "../missions/MissionKit.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "hideout/presentation/MissionRoomDisplayPresentation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Tests::Missions {
namespace {

using Presenter = Vellgate::Hideout::Presentation::MissionRoomDisplayPresentation;
using Bar = Presenter::Bar;

TEST(MissionBarsRuleTest, ClaimableBeatsRunningAndAStartableMissionIdlesTheTopBar) {
    struct Row {
        bool ready, running, startable;
        Presenter::Bars bars;
    };
    for (const Row& row : {
             Row{true, true, true, {Bar::Ready, Bar::Ready, Bar::Ready}},
             Row{false, true, true, {Bar::Idle, Bar::InProgress, Bar::InProgress}},
             Row{false, true, false, {Bar::InProgress, Bar::InProgress, Bar::InProgress}},
             Row{false, false, true, {Bar::Idle, Bar::Idle, Bar::Idle}},
             Row{false, false, false, {Bar::Idle, Bar::Idle, Bar::Idle}},
         })
        EXPECT_EQ(Presenter::BarsFor(row.ready, row.running, row.startable), row.bars)
            << row.ready << row.running << row.startable;
}

class MissionBarsTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit.generator->_missionGenerators = {Entry("m", 1, 30, {{0, 10}, {10, 10}}, {SlotType::Red, SlotType::Blue})};
        kit.Unlock();
        kit.Build();
        kit.wallet->Earn("Test", {Economy::CurrencyItem(&kit.price, 100)});
        Presenter::InitializeType([this] { return kit.service; });
        Engine::SceneManager& scenes = *Engine::SceneManager::active();
        Engine::SceneObject* room = scenes.CreateObject("MissionRoomModel");
        bars = room->AddComponent<Presenter>();
        bars->_idleBarTemplate = scenes.CreateTemplate("Idle");
        bars->_inProgressBarTemplate = scenes.CreateTemplate("InProgress");
        bars->_readyBarTemplate = scenes.CreateTemplate("Ready");
        bars->_topBarAnchor = scenes.CreateObject("Top", room->transform())->transform();
        bars->_middleBarAnchor = scenes.CreateObject("Middle", room->transform())->transform();
        bars->_bottomBarAnchor = scenes.CreateObject("Bottom", room->transform())->transform();
    }
    void TearDown() override { Presenter::ResetTypeForTests(); }

    // The bar under each anchor ("" for none); more than one is an error.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (Engine::Transform* anchor : {bars->_topBarAnchor, bars->_middleBarAnchor, bars->_bottomBarAnchor}) {
            EXPECT_LE(anchor->childCount(), 1);
            names.push_back(anchor->childCount() ? anchor->GetChild(0)->sceneObject()->name() : "");
        }
        return names;
    }

    MissionKit kit;
    Presenter* bars = nullptr;
};

TEST_F(MissionBarsTest, TheBarsFollowTheMissionsAndLeaveWithTheState) {
    bars->OnEnteredState();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Idle(Clone)", "Idle(Clone)", "Idle(Clone)"}));

    ASSERT_TRUE(kit.Start(kit.Slot(0)));
    ASSERT_TRUE(kit.service->canStartMission()) << "the second slot can start";
    bars->OnEnteredState();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Idle(Clone)", "InProgress(Clone)", "InProgress(Clone)"}));

    kit.Frame(31 * 60.0f);
    ASSERT_TRUE(kit.service->canClaimMission());
    bars->OnEnteredState();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Ready(Clone)", "Ready(Clone)", "Ready(Clone)"}));

    bars->OnLeftState();
    kit.Frame(0.0f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"", "", ""}));
}

} // namespace
} // namespace Vellgate::Tests::Missions
