// The UI root's own onboarding view in the running game, drawn by the GL
// back end on the offscreen window while a tutorial waits for a tap: the
// dark overlay faded in over the crew page (whose background scene, unlike
// the menu's world, is built when the page is reached, so the picture does
// not depend on how long start-up took), the hideout button lifted above
// it into the highlight container (and onto its layer), the character
// guide with its speech bubble and the dialog box with its title and text,
// and the tap label faded in. Checked against a committed reference
// picture, with a headless read of the texts and the lifted button's layer.
#include "MenuPageWindow.h"
#include "SourceTree.h"
#include "WindowPicture.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "onboarding/FadeDarkOverlaySequence.h"
#include "onboarding/HighlightObjectSequence.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/OnboardingSequence.h"
#include "onboarding/ShowDialogSequence.h"
#include "onboarding/ShowGuideSequence.h"
#include "onboarding/WaitForBackgroundClickedSequence.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/core/OnboardingReferences.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISystem.h"
#include "ui/menu/HorizontalScrollSnap.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/NavigationButton.h"
#include "ui/menu/crew/CrewPage.h"
#include "ui/presentation/CharacterGuide.h"
#include "ui/presentation/OnboardingDialogBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Vellgate::Tests::ViewsFlow;
using Vellgate::Tests::WithMenuInWindow;
using namespace Vellgate::Onboarding;

constexpr int Width = 270;
constexpr int Height = 480;

TEST(OnboardingWindowTest, TheOnboardingViewDrawsItsOverlayTheLiftedButtonTheGuideAndTheDialog) {
    WithMenuInWindow("onboarding-window", Width, Height, [](ViewsFlow& flow, Engine::GameWindow& window) {
        auto& ui = dynamic_cast<Vellgate::UI::Core::UISystem&>(flow.Ui());
        auto& main = dynamic_cast<Vellgate::UI::Core::IUISystemInternal&>(flow.Ui()).mainScreen();
        Engine::Resources::current()
            .Load<OnboardingSaveKey>("Onboarding/CrewLevelUpOnboarding")
            ->setCompleted(true); // the page's own tutorial stays away
        auto* page = main.GetPage<Vellgate::UI::Menu::CrewPage>();
        ASSERT_NE(page, nullptr);
        ASSERT_GE(main.navigationButtons().size(), 4u);
        main.navigationButtons()[0]->_button->Click();
        ASSERT_TRUE(flow.StepUntil(
            [&] { return main._screenHorizontalScroll->settled() && !main._screenHorizontalScroll->moving(); }, 300));
        ASSERT_TRUE(flow.StepUntil([&] { return !page->isRevealing(); }, 300));
        Engine::RectTransform* button = Engine::RectTransform::Of(main.navigationButtons()[3]->sceneObject());
        auto highlight = std::make_shared<HighlightObjectSequence>(std::vector<Engine::RectTransform*>{button});
        std::vector<std::shared_ptr<AbstractSequence>> steps{
            std::make_shared<FadeDarkOverlaySequence>(true, 0.2f),
            std::make_shared<ShowGuideSequence>("Your hideout waits here.", "Guide", 0.0f, false, nullptr,
                                                std::vector<Engine::SceneObject*>{}),
            std::make_shared<ShowDialogSequence>(Vellgate::UI::Presentation::ShowSide::Right, "Tap anywhere to go on",
                                                 "Tip"),
            highlight, std::make_shared<WaitForBackgroundClickedSequence>(0.0f, true)};
        auto handle = ui.QueueOnboardingSequence(std::make_shared<OnboardingSequence>(steps));
        flow.Step(240); // every animation settled and the tap label faded in

        ASSERT_EQ(handle->state(), Vellgate::UI::Core::OnboardingHandle::PlaybackState::Playing);
        Vellgate::UI::Core::OnboardingReferences& references = *ui.root()->onboardingReferences();
        EXPECT_EQ(references.characterGuide()->_speechBubbleLabel->text(), "Your hideout waits here.");
        EXPECT_EQ(references.dialogBox()->_text->text(), "Tap anywhere to go on");
        EXPECT_EQ(references.darkOverlayCanvasGroup()->alpha(), 1.0f);
        Engine::RectTransform* container = ui.onboardingHighlightContainer();
        EXPECT_EQ(button->parent(), container);
        EXPECT_EQ(button->sceneObject()->layer(), container->sceneObject()->layer());

        Vellgate::Tests::ExpectWindowPicture(window, Width, Height, "onboarding_tutorial.png");
        handle->Finish();
        flow.Step(2);
    });
}

} // namespace
