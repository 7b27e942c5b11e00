// The robot screen and the room upgrade popup in the offscreen window,
// through the real composition root: the robot room with the first robot's
// card, title, level, stars, power and price; then the mission room's
// upgrade popup with its level cells, stat lines and price button; each
// against its reference picture, with the drawn texts read headless.
#include "../../engine/window/WindowTestSupport.h"
#include "../root/DrawnLabels.h"
#include "../root/ViewsFlow.h"
#include "RoomScreenWindowTest.h"
#include "SourceTree.h"
#include "app/states/AppLoadingStatePayload.h"
#include "crew/IRobotService.h"
#include "economy/records/IUnlockService.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "hideout/MissionRoom.h"
#include "hideout/RobotRoom.h"
#include "onboarding/OnboardingSaveKey.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenResources.h"
#include "ui/menu/RoomUpgradePopup.h"
#include "ui/menu/robots/RobotScreen.h"
#include "ui/presentation/UI3DImage.h"

#include <gtest/gtest.h>

namespace RobotScreenWindow {

using Vellgate::App::Root::Service;
using Vellgate::Tests::DrawnTexts;
using Vellgate::Tests::ViewsFlow;

// The fixture adds nothing to its base class; deriving it gives these tests a gtest suite name of
// their own. The window, the pipeline, StartToTheMenu and Matches are the inherited ones, so a
// change to the base changes this test too.
class RobotScreenWindowTest : public Vellgate::Tests::RoomScreenWindowTest {};

TEST_F(RobotScreenWindowTest, TheRobotScreenAndTheRoomUpgradePopupAreDrawnWithTheirTexts) {
    ViewsFlow flow("robot-screen-window");
    ASSERT_TRUE(StartToTheMenu(flow));
    auto unlocks = Service::Get<Vellgate::Economy::IUnlockService>();
    // Everything the two views need is unlocked first, and a few steps then run before the screen
    // is looked up. The mission room is kept as a reference because the same object is handed to
    // the upgrade popup further down.
    unlocks->Unlock(*Service::Get<Vellgate::App::States::AppLoadingStatePayload>()->hideoutUnlockKey);
    unlocks->Unlock(*Service::Get<Vellgate::Hideout::RobotRoom>());
    auto& missionRoom = *Service::Get<Vellgate::Hideout::MissionRoom>();
    unlocks->Unlock(missionRoom);
    Service::Get<Vellgate::Crew::IRobotService>()->GetRobot("RobotBolt").Unlock();
    flow.Step(5);

    // The cast gives null for an absent screen as well as for one of another type, so the single
    // assertion below covers both cases.
    auto* screen = dynamic_cast<Vellgate::UI::Menu::Robots::RobotScreen*>(flow.Ui().screens().TryGetBound("robot"));
    ASSERT_NE(screen, nullptr);
    // The key is set before Show, so the screen opens with its onboarding already recorded as
    // completed.
    screen->_onboardingSaveKey->setCompleted(true);
    screen->Show();
    // Being the current screen is not enough: the predicate also waits for the screen to settle,
    // and the extra steps after it run before the picture is compared.
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentScreen() == screen && ViewsFlow::Settled(screen); }, 120));
    flow.Step(60);
    auto* image = dynamic_cast<Vellgate::UI::Presentation::UI3DImage*>(screen->backgroundRenderImage);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->hasObjects()) << "the room's background stands in the screen's 3D image";
    EXPECT_TRUE(image->renderRegistered()) << "the screen's own image, not its template's";
    EXPECT_TRUE(Matches("robot_screen.png")) << "the robot room with Bolt's card, title, level, power and price";
    // No step runs between the picture and this read, so both describe the same state. Drawn looks
    // for a whole label, so "Bolt" would not be found inside a longer text.
    const std::vector<std::string> texts = DrawnTexts();
    EXPECT_TRUE(Drawn(texts, "Bolt"));
    EXPECT_TRUE(Drawn(texts, "Level up"));

    // The popup opens over the robot screen, which is not closed first. The reference is kept so
    // that its address can be compared with the current popup.
    auto& popup = flow.Ui().popups().Get<Vellgate::UI::Menu::RoomUpgradePopup>("roomUpgradePopup");
    popup.Show({&missionRoom});
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentPopup() == &popup && ViewsFlow::Settled(&popup); }, 120));
    flow.Step(30);
    EXPECT_TRUE(Matches("room_upgrade_popup.png")) << "the mission room's cells, stat lines and price";
    const std::vector<std::string> popupTexts = DrawnTexts();
    EXPECT_TRUE(Drawn(popupTexts, "Mission Room"));
    EXPECT_TRUE(Drawn(popupTexts, "Upgrade"));
    // The pipeline was built on the loop of the flow's runtime, and flow is a local of this body,
    // destroyed before TearDown runs. Releasing the pipeline here ends it while that loop still
    // exists; the reset in TearDown then finds an empty pointer.
    pipeline.reset();
}

} // namespace RobotScreenWindow
