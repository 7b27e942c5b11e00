// A character story in the running game, drawn by the GL back end on the
// offscreen window: the story popup over the city background, once the
// skyline, the bridge and both flanks of towers are in, with the first
// line in the dialog box. Checked against a committed reference picture,
// with a headless read of the line.
#include "MenuPageWindow.h"
#include "SourceTree.h"
#include "WindowPicture.h"
#include "app/root/Service.h"
#include "app/root/StoryOnboardingTrigger.h"
#include "engine/text/Label.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "localization/IStrings.h"
#include "onboarding/StoryOnboardingPopup.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/core/OnboardingReferences.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISystem.h"
#include "ui/presentation/OnboardingDialogBox.h"

#include <gtest/gtest.h>

namespace {

using Vellgate::Tests::ViewsFlow;
using Vellgate::Tests::WithMenuInWindow;

constexpr int Width = 270;
constexpr int Height = 480;

TEST(StoryOnboardingWindowTest, TheStoryPopupDrawsTheCityAndTheFirstLine) {
    WithMenuInWindow("story-onboarding-window", Width, Height, [](ViewsFlow& flow, Engine::GameWindow& window) {
        auto& ui = dynamic_cast<Vellgate::UI::Core::UISystem&>(flow.Ui());
        std::string error;
        ASSERT_TRUE(Vellgate::App::Root::StoryOnboardingTrigger::Open(
            "Onboarding/Stories/WrenStory", Vellgate::App::Root::StoryOnboardingTrigger::CityBackground, error))
            << error;
        auto popup = Vellgate::App::Root::Service::Get<Vellgate::Onboarding::StoryOnboardingPopup>();
        ASSERT_TRUE(flow.StepUntil([&] { return popup->backgroundDoneAnimating(); }, 300));
        flow.Step(90); // the dialog shown and its portraits settled

        const std::string first = Vellgate::App::Root::Service::Get<Vellgate::Localization::IStrings>()
                                      ->Get("WrenOnboardingFirstDialog")
                                      .value();
        EXPECT_EQ(ui.root()->onboardingReferences()->dialogBox()->_text->text(), first);

        Vellgate::Tests::ExpectWindowPicture(window, Width, Height, "story_onboarding_city.png");
        popup->onboardingHandle()->Finish();
        flow.Step(2);
    });
}

} // namespace
