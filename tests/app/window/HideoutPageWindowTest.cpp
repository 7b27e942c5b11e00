// The hideout page as a player reaches it from the menu in a new game,
// drawn by the GL back end on the offscreen window: the hideout model of
// five rooms under its buttons, each locked with its room's name. Checked
// against a committed reference picture, with a headless read of the
// buttons' names.
#include "../../engine/window/WindowTestSupport.h"
#include "../root/DrawnLabels.h"
#include "../root/ViewsFlow.h"
#include "SourceTree.h"
#include "WindowPicture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "engine/window/SdlInputSource.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/menu/HideoutPage.h"
#include "ui/menu/HorizontalScrollSnap.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/NavigationButton.h"
#include "ui/menu/hideout/HideoutRoomButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vellgate::Tests::ViewsFlow;

// Runs the real game inside a 270 by 480 offscreen window, clicks from the main screen to the
// hideout page, reads the names on its room buttons and compares the frame with a stored picture.
// The window exists before the game does; input and pipeline are built in the flow's start hook,
// because both need the runtime's loop. They are released again while the game and the window
// still live, and the screen is reset last.
constexpr int HideoutWidth = 270;
constexpr int HideoutHeight = 480;

TEST(HideoutPageWindowTest, TheHideoutPageIsDrawnWithItsModelButtonsAndLabels) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(HideoutWidth, HideoutHeight, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    ConfigureScreen(HideoutWidth, HideoutHeight);
    {
        // Declared before the flow so that the hook can fill them by reference. Locals are
        // destroyed in reverse order, so without the resets at the end of the block the game would
        // go before them.
        std::unique_ptr<Engine::InputSystem> input;
        std::unique_ptr<Engine::RenderPipeline> pipeline;
        ViewsFlow flow("hideout-window");
        flow.scripted = false;
        flow.afterStart = [&] {
            window->Attach(flow.harness.runtime->loop());
            input = std::make_unique<Engine::InputSystem>(flow.harness.runtime->loop(), &window->input());
            pipeline = std::make_unique<Engine::RenderPipeline>(flow.harness.runtime->loop(), &window->backend());
        };
        flow.Start();
        ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
        ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
        flow.Step(5);
        auto& main = dynamic_cast<Vellgate::UI::Core::IUISystemInternal&>(flow.Ui()).mainScreen();
        auto* page = main.GetPage<Vellgate::UI::Menu::HideoutPage>();
        ASSERT_NE(page, nullptr);
        main.navigationButtons()[3]->_button->Click();
        // The click only starts the scroll. Both conditions must hold in the same step, within 300
        // steps, before the page is read.
        ASSERT_TRUE(flow.StepUntil(
            [&] { return main._screenHorizontalScroll->settled() && !main._screenHorizontalScroll->moving(); }, 300));
        flow.Step(40);

        std::vector<std::string> names;
        for (auto* button : page->allButtons())
            names.push_back(button->_lockedRoomLabel->text());
        // Vector equality checks order and count as well as text, so a reordered or missing room
        // fails too.
        EXPECT_EQ(names, (std::vector<std::string>{"Workshop", "Vault", "Missions", "Robots", "Research"}));

        Vellgate::Tests::ExpectWindowPicture(*window, HideoutWidth, HideoutHeight, "hideout_page.png");
        pipeline.reset();
        input.reset();
    }
    Engine::Screen::ResetForTests();
}

} // namespace
