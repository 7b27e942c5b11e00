// The mission details popup and the mission chooser over the menu in the
// offscreen window, through the real composition root: the team card, the
// reward boxes along the power bar, the duration and the start price with a
// member in the first slot, then the chooser over that slot with its cells, each against its reference picture, with
// the same texts read headless.
#include "../../engine/window/WindowTestSupport.h"
#include "../root/DrawnLabels.h"
#include "../root/ViewsFlow.h"
#include "SourceTree.h"
#include "app/states/AppLoadingStatePayload.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "economy/records/IUnlockService.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "hideout/MissionRoom.h"
#include "hideout/missions/MissionAssignment.h"
#include "hideout/missions/MissionService.h"
#include "ui/core/PopupResources.h"
#include "ui/menu/missions/MissionAssigneeSelectionPopup.h"
#include "ui/menu/missions/MissionDetailsPopup.h"
#include "ui/menu/missions/MissionTeamCard.h"

#include <gtest/gtest.h>

namespace MissionTeamWindow {

using Vellgate::App::Root::Service;
using Vellgate::Tests::DrawnTexts;
using Vellgate::Tests::ViewsFlow;
using namespace Vellgate::UI::Menu::Missions;

// Opens the mission details popup for the first current mission, puts a member into its first
// slot, and then opens the chooser from that slot. The fixture owns the window and the pipeline,
// while each game is a local of the test, so the pipeline is attached in the flow's start hook and
// released before the test returns. Both popups are stepped until settled before the frame is
// compared and the drawn texts are read.
constexpr int Width = 270;
constexpr int Height = 480;

class MissionTeamWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = OpenOffscreenWindow(Width, Height, whyNot);
        // A fatal failure in SetUp makes the framework skip the test body but still call TearDown,
        // which copes with an empty pipeline.
        ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
        ConfigureScreen(Width, Height);
    }
    void TearDown() override {
        // After a full run the pointer is already empty and this does nothing. The screen is reset
        // after it, leaving no size behind for the next test.
        pipeline.reset();
        Engine::Screen::ResetForTests();
    }
    ::testing::AssertionResult Matches(const char* reference) {
        // Reads the whole frame back, so the picture's size must equal the window's.
        const Engine::RgbaImage image{Width, Height, window->backend().ReadPixels()};
        const auto result = Engine::ScreenshotComparison::Compare(
            image, TestSupport::SourcePath("tests/app/window/reference") / reference, TestSupport::TestOutputFolder(),
            2, 0.005);
        // Returning an assertion result instead of a bool carries the comparison's message and the
        // renderer's name into the caller's EXPECT_TRUE output.
        if (result.matches) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << result.message << " (" << window->renderer() << ")";
    }

    std::string whyNot;
    // Declared before the pipeline, which was given this window's back end. Members are destroyed
    // in reverse order, so the window goes last.
    std::unique_ptr<Engine::GameWindow> window;
    std::unique_ptr<Engine::RenderPipeline> pipeline;
};

TEST_F(MissionTeamWindowTest, TheDetailsPopupAndTheChooserAreDrawnWithTheirTexts) {
    ViewsFlow flow("mission-team-window");
    ASSERT_TRUE(flow.harness.PrepareReturningPlayer());
    // Seeded before the game starts, so that draws from the shared generator repeat from run to
    // run and the pictures stay comparable.
    Engine::Random::ResetShared(7);
    flow.scripted = false;
    flow.afterStart = [this, &flow] {
        window->Attach(flow.harness.runtime->loop());
        pipeline = std::make_unique<Engine::RenderPipeline>(flow.harness.runtime->loop(), &window->backend());
    };
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
    auto unlocks = Service::Get<Vellgate::Economy::IUnlockService>();
    auto& room = *Service::Get<Vellgate::Hideout::MissionRoom>();
    unlocks->Unlock(room);
    unlocks->Unlock(*Service::Get<Vellgate::App::States::AppLoadingStatePayload>()->hideoutUnlockKey);
    // Done after both unlocks, so the refresh sees the room and the hideout open. The check below
    // protects the later use of mission 0.
    room.RefreshAvailableMissionSlots();
    auto missions = Service::Get<Vellgate::Hideout::Missions::MissionService>();
    ASSERT_FALSE(missions->currentMissions().empty());
    auto characters = Service::Get<Vellgate::Crew::ICharacterDataService>();
    characters->Get("CharNilo").Unlock();

    auto& details = flow.Ui().popups().Get<MissionDetailsPopup>("missionDetailsPopup");
    details.Show({missions->currentMissions()[0]});
    ASSERT_TRUE(
        flow.StepUntil([&] { return flow.Ui().currentPopup() == &details && flow.SettledWithItsBar(&details); }, 120));
    // Nilo in the first slot: a filled card, the power on the bar.
    details.teamCards()[0]->OnMemberSelected(&characters->Get("CharNilo"));
    // The member was handed straight to the card without going through the chooser, so the popup
    // is refreshed by hand before its picture is taken.
    details.UpdateUI(true);
    flow.Step(40); // the slider and power settled
    EXPECT_TRUE(Matches("mission_details.png")) << "team cards, reward boxes on the bar, duration and price";
    const std::vector<std::string> texts = DrawnTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Pick your team"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Duration:"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Start"), texts.end());

    // The slot still holds Nilo at this point, which is why the chooser's picture shows a cell
    // already selected.
    details.teamCards()[0]->OnButtonPressed();
    auto& chooser = flow.Ui().popups().Get<MissionAssigneeSelectionPopup>("missionAssigneeSelectionPopup");
    ASSERT_TRUE(
        flow.StepUntil([&] { return flow.Ui().currentPopup() == &chooser && flow.SettledWithItsBar(&chooser); }, 120));
    flow.Step(20);
    EXPECT_TRUE(Matches("mission_chooser.png")) << "the chooser's cells, the slot's own one selected";
    // A lower bound, not an exact count: Nilo alone would give 1 and fail, while a larger crew
    // still passes.
    EXPECT_GE(chooser.listedCount(), 2);
    const std::vector<std::string> chooserTexts = DrawnTexts();
    EXPECT_NE(std::find(chooserTexts.begin(), chooserTexts.end(), "Choose a team member"), chooserTexts.end());
    // TearDown runs only after the local flow is gone, so the pipeline has to be released here,
    // while the loop it was built on still exists.
    pipeline.reset();
}

} // namespace MissionTeamWindow
