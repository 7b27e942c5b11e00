// The robot notice drawn on the offscreen GL context half way into its
// slide over the main screen, with the robot's name, matching the
// committed picture.
#include "../root/DrawnLabels.h"
#include "MenuPageWindow.h"
#include "SourceTree.h"
#include "WindowPicture.h"
#include "crew/RobotParameters.h"
#include "crew/robots/RobotParameterStore.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "ui/core/SlideInResources.h"
#include "ui/menu/RobotAddedSlideIn.h"
#include "ui/menu/SlideInRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace NoticesWindow {

using App::Root::Service;

TEST(NoticesWindowTest, TheRobotNoticeIsDrawnHalfWayInOverTheMainScreen) {
    Engine::Random::ResetShared(7); // the city behind the main screen
    WithMenuInWindow("notices-window", 270, 480, [](ViewsFlow& flow, Engine::GameWindow& window) {
        flow.Step(60);
        Crew::RobotParameters* robot =
            Service::Get<Crew::Robots::RobotParameterStore>()->GetParametersFor("RobotSpark");
        ASSERT_NE(robot, nullptr);
        Service::Get<UI::Menu::SlideInRegistry>()->Enqueue(UI::Menu::RobotAddedSlideIn::Name,
                                                           UI::Menu::RobotAddedSlideIn::Payload{robot});
        auto& notice = flow.Ui().slideins().Get<UI::Menu::RobotAddedSlideIn>(UI::Menu::RobotAddedSlideIn::Name);
        ASSERT_TRUE(flow.StepUntil([&] { return notice.sceneObject()->activeInHierarchy(); }, 10));
        flow.Step(15); // a quarter second into the half-second slide

        std::vector<std::string> texts;
        for (const auto& label : DrawnLabels())
            if (label.path.find("RobotAddedSlideIn") != std::string::npos) texts.push_back(label.text);
        EXPECT_EQ(texts, (std::vector<std::string>{robot->displayName() + " joined your crew!"}));
        Vellgate::Tests::ExpectWindowPicture(window, 270, 480, "robot_notice_half_way.png");
    });
}

} // namespace NoticesWindow
} // namespace Vellgate::Tests
