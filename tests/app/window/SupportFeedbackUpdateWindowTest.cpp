// The support, feedback and update popups drawn on the offscreen GL
// context, one after the other in one start-up, each against its reference
// picture and with its real text.
#include "../../engine/window/WindowTestSupport.h"
#include "../root/DrawnLabels.h"
#include "../root/ViewsFlow.h"
#include "SourceTree.h"
#include "WindowPicture.h"
#include "debug/NewUpdatePopup.h"
#include "debug/SupportPopup.h"
#include "debug/UserFeedbackPopup.h"
#include "engine/base/Random.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "engine/window/SdlInputSource.h"
#include "online/services/IUserFeedbackPopup.h"
#include "online/services/UserFeedbackData.h"
#include "ui/core/IUISystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vellgate::App::Root::Service;
using Vellgate::Tests::ViewsFlow;

// Starts the game on an offscreen GL window and takes three popups through the same cycle: show,
// wait until settled, read the drawn labels, compare the frame with a picture, close. The lambdas
// settle, compare and closeAll carry that cycle, and closeAll waits for the main screen so that
// the next popup starts from the same place. The input system and the pipeline hang on the flow's
// loop, so they are released before the flow ends.
constexpr int SupportPopupsWidth = 270;
constexpr int SupportPopupsHeight = 480;

// Picks labels by whether their scene path contains the popup's name, which leaves out the menu
// behind it. The order of DrawnLabels is kept, so the expected lists depend on order; labels
// without text are dropped.
std::vector<std::string> SupportPopupsDrawnTexts(const char* popup) {
    std::vector<std::string> texts;
    for (const auto& label : Vellgate::Tests::DrawnLabels())
        if (label.path.find(popup) != std::string::npos && !label.text.empty()) texts.push_back(label.text);
    return texts;
}

TEST(SupportFeedbackUpdateWindowTest, TheThreePopupsAreDrawnWithTheirTexts) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(SupportPopupsWidth, SupportPopupsHeight, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    ConfigureScreen(SupportPopupsWidth, SupportPopupsHeight);
    {
        std::unique_ptr<Engine::InputSystem> input;
        std::unique_ptr<Engine::RenderPipeline> pipeline;
        ViewsFlow flow("support-feedback-update-window");
        ASSERT_TRUE(flow.harness.PrepareReturningPlayer());
        // The menu's world behind the blur is drawn from the shared random.
        Engine::Random::ResetShared(7);
        flow.scripted = false;
        // Stored here and run later: the harness's runtime is looked up inside the callback, not
        // when it is written down.
        flow.afterStart = [&] {
            window->Attach(flow.harness.runtime->loop());
            input = std::make_unique<Engine::InputSystem>(flow.harness.runtime->loop(), &window->input());
            pipeline = std::make_unique<Engine::RenderPipeline>(flow.harness.runtime->loop(), &window->backend());
        };
        flow.Start();
        ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
        ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
        flow.Step(60);

        // Being the current popup is not enough, as it may still be moving; both conditions must
        // hold within 120 steps, and 10 more pass before anything is read.
        auto settle = [&](Vellgate::UI::Core::View* popup) {
            ASSERT_TRUE(flow.StepUntil(
                [&] { return flow.Ui().currentPopup() == popup && flow.SettledWithItsBar(popup); }, 120));
            flow.Step(10);
        };
        auto compare = [&](const char* picture) {
            Vellgate::Tests::ExpectWindowPicture(*window, SupportPopupsWidth, SupportPopupsHeight, picture);
        };
        auto closeAll = [&] {
            flow.Ui().CloseAllPopups();
            ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 120));
        };

        auto support = Service::Get<Vellgate::Debug::SupportPopup>();
        support->Show();
        settle(support.get());
        EXPECT_EQ(SupportPopupsDrawnTexts("SupportPopup"),
                  (std::vector<std::string>{"Support", "Enter a restore or promo code", "Need help?",
                                            "Find out where codes come from and how to use them.", "Help with codes"}));
        compare("support_popup.png");
        closeAll();

        // Show is given the address of this local, which therefore has to live as long as the
        // popup is up. The "Area" of the name does not appear in the drawn question.
        Vellgate::Online::RunUserFeedbackData question;
        question._name = "AreaRooftops";
        Service::Get<Vellgate::Online::IUserFeedbackPopup>()->Show({"AfterRun", &question});
        // Shown through the interface but awaited through the concrete type: settle compares
        // pointers, so both services must lead to the same popup.
        auto feedback = Service::Get<Vellgate::Debug::UserFeedbackPopup>();
        settle(feedback.get());
        EXPECT_EQ(SupportPopupsDrawnTexts("UserFeedbackPopup"),
                  (std::vector<std::string>{"Do you enjoy Rooftops?", "Don't ask me again"}));
        compare("user_feedback_popup.png");
        closeAll();

        auto update = Service::Get<Vellgate::Debug::NewUpdatePopup>();
        update->Show();
        settle(update.get());
        EXPECT_EQ(SupportPopupsDrawnTexts("NewUpdatePopup"),
                  (std::vector<std::string>{"New update", "A new version of the game is out!",
                                            "Update now to get the newest features and fixes.", "Update"}));
        compare("new_update_popup.png");
        closeAll();
        // Both were declared before the flow, so the end of the block would destroy them after the
        // loop they were built on.
        pipeline.reset();
        input.reset();
    }
    Engine::Screen::ResetForTests();
}

} // namespace
