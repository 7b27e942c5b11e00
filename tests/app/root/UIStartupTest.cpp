// The UI framework as the running game sets it up: the view services reach
// the bound UI system, the four template caches (made with it as their
// provider), the palette and the default transitions of the content; a
// popup made from a template through the bound cache opens with the
// content's popup transition and is gone from the stack when closed.

#include "StartupHarness.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/BounceInNonFullscreenTransition.h"
#include "ui/core/ColorData.h"
#include "ui/core/InGameFeedbackBase.h"
#include "ui/core/Popup.h"
#include "ui/core/PopupResources.h"
#include "ui/core/TemplateInstanceCache.h"
#include "ui/core/TransitionResources.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISystem.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/StatusBarManager.h"

#include <gtest/gtest.h>

using namespace Vellgate;
using App::Root::Service;
using Tests::StartupHarness;

namespace {

// Adds nothing to Popup, so what the test sees is the base behaviour; it only gives the template a
// type of its own to ask for.
class StartupPopup : public UI::Core::Popup {};

TEST(UIStartup, ViewsReachTheBoundServicesAndTheContentsTransitions) {
    StartupHarness game("ui");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);

    auto transitions = Service::Get<UI::Core::TransitionResources>();
    ASSERT_NE(transitions, nullptr);
    // The content could name any transition here; the cast gives null unless it is the bounce,
    // whose start values are checked further down.
    auto* popupTransition =
        dynamic_cast<UI::Core::BounceInNonFullscreenTransition*>(transitions->defaultPopupTransition());
    ASSERT_NE(popupTransition, nullptr) << "popups bounce in";
    for (auto* t : {transitions->defaultTransition(), transitions->defaultSlideInTransition(),
                    transitions->defaultIngameFeedbackTransition()})
        EXPECT_NE(t, nullptr);
    EXPECT_EQ(Service::Get<UI::Core::ColorData>()->black, Engine::Color(0, 0, 0, 1));
    EXPECT_NE(Service::Get<UI::Core::TemplateInstanceCache<UI::Core::ScreenBase>>(), nullptr);
    EXPECT_NE(Service::Get<UI::Core::TemplateInstanceCache<UI::Core::SlideInBase>>(), nullptr);
    EXPECT_NE(Service::Get<UI::Core::TemplateInstanceCache<UI::Core::InGameFeedbackBase>>(), nullptr);

    auto ui = std::dynamic_pointer_cast<UI::Core::UISystem>(Service::Get<UI::Core::IUISystem>());
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->currentScreen(), static_cast<UI::Core::View*>(&ui->mainScreen())) << "the menu shows the main screen";
    EXPECT_TRUE(ui->inputAllowed());
    ASSERT_NE(ui->root(), nullptr);
    EXPECT_TRUE(ui->root()->statusBarManager()->initialized()) << "the root's Init ran";
    EXPECT_EQ(ui->root()->rootCanvas()->renderMode(), Engine::RenderMode::ScreenSpaceOverlay) << "still drawn";
    // A registry local to the test: the template set on it stands in for shopPopup here only, and
    // the game's own registry keeps its popup.
    UI::Core::PopupResources popups;
    Engine::SceneObject* templateObject = Engine::RectTransform::Create("StartupPopup");
    // The fade works on this component's alpha, and the instance made from the template is
    // expected to have it too.
    templateObject->AddComponent<Engine::CanvasGroup>();
    popups.SetTemplate("shopPopup", templateObject->AddComponent<StartupPopup>());
    auto& popup = popups.Get<StartupPopup>("shopPopup");
    // The instance is parented into the UI system's popup layer although this registry was made by
    // hand: the bound cache places it.
    EXPECT_EQ(popup.transform()->parent(), ui->layer(UI::Core::UISystem::Layer::Popups));

    // Counted before Show, since the screenshot taken for the background adds a texture.
    const int texturesBefore = Engine::RenderTexture::liveCount();
    // Show alone leaves the popup inactive, because an active one would appear in its own
    // background picture. The step after it takes the screenshot, activates the popup and sets the
    // first values of the bounce: alpha 0 and scale 0.5.
    popup.Show();
    EXPECT_FALSE(popup.sceneObject()->activeSelf()) << "it waits for the screenshot at the end of the frame";
    game.Step(1);
    EXPECT_TRUE(popup.sceneObject()->activeSelf());
    EXPECT_EQ(Engine::RenderTexture::liveCount(), texturesBefore + 1) << "the blurred background";
    EXPECT_EQ(popup.GetComponent<Engine::CanvasGroup>()->alpha(), 0.0f) << "the bounce starts transparent";
    EXPECT_EQ(popup.transform()->localScale().x, 0.5f) << "and at half its size";
    game.Step(60);
    EXPECT_EQ(popup.GetComponent<Engine::CanvasGroup>()->alpha(), 1.0f);
    // Closing works in two stages. The popup leaves the stack at once, which is checked without a
    // step in between, while its object is switched off only when the hide has run out.
    ui->CloseCurrentPopup();
    EXPECT_FALSE(ui->IsPopupShown(popup.internalCallbacks()));
    game.Step(60);
    EXPECT_FALSE(popup.sceneObject()->activeSelf()) << "inactive at the end of the hide";
    // The blurred background goes with the popup, so the count is back where it was before Show.
    EXPECT_EQ(Engine::RenderTexture::liveCount(), texturesBefore);
}

} // namespace
