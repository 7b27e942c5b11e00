// A popup half-way through its fade, and one half-way through its bounce-in,
// over a screen, drawn by the GL back end on the offscreen window, against
// the committed reference pictures.
#include "../../engine/window/WindowTestSupport.h"
#include "SourceTree.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "ui/core/BounceInNonFullscreenTransition.h"
#include "ui/core/FadeTransition.h"
#include "ui/core/InstantTransition.h"
#include "ui/core/Popup.h"
#include "ui/core/TransitionResources.h"
#include "ui/core/UISystem.h"
#include "ui/core/ViewServices.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Vellgate::UI::Core;

namespace {

class FadingPopup : public Popup {};
class BouncingPopup : public Popup {};

Engine::Image* Panel(const char* name, Transform* parent, Vector2 min, Vector2 max, Color color) {
    SceneObject* o = RectTransform::Create(name, parent);
    auto* rt = RectTransform::Of(o);
    rt->setAnchorMin(min);
    rt->setAnchorMax(max);
    rt->setSizeDelta({0, 0});
    auto* image = o->AddComponent<Engine::Image>();
    image->setColor(color);
    return image;
}

// The view services over ui, with resources as the transitions.
void InstallServices(const std::shared_ptr<TransitionResources>& resources, const std::shared_ptr<UISystem>& ui) {
    ViewServices::SetSource([resources, ui](const TypeInfo& type) -> std::shared_ptr<void> {
        if (&type == &TypeRegistry::Default().Get<TransitionResources>()) return resources;
        if (&type == &TypeRegistry::Default().Get<IUISystemInternal>())
            return std::static_pointer_cast<IUISystemInternal>(ui);
        return std::static_pointer_cast<IUISystem>(ui);
    });
}

// A blue screen under a light bar and, over both, an inactive popup of
// kind TPopup: a red body (anchors 0.2..0.8 by 0.2..0.7) with a yellow
// header and a group alpha.
template <class TPopup>
TPopup* Scene() {
    SceneObject* root = RectTransform::Create("Canvas");
    root->AddComponent<Canvas>();
    Panel("Screen", root->transform(), {0, 0}, {1, 1}, Color(0.1f, 0.2f, 0.6f, 1));
    Panel("Bar", root->transform(), {0, 0.8f}, {1, 1}, Color(0.9f, 0.9f, 0.9f, 1));
    SceneObject* popupObject = RectTransform::Create("Popup", root->transform());
    auto* popupRect = RectTransform::Of(popupObject);
    popupRect->setAnchorMin({0.2f, 0.2f});
    popupRect->setAnchorMax({0.8f, 0.7f});
    popupRect->setSizeDelta({0, 0});
    popupObject->AddComponent<CanvasGroup>();
    popupObject->AddComponent<Engine::Image>()->setColor(Color(0.9f, 0.2f, 0.1f, 1));
    Panel("Header", popupObject->transform(), {0, 0.75f}, {1, 1}, Color(1, 0.85f, 0.2f, 1));
    return popupObject->AddComponent<TPopup>();
}

TEST(PopupFadeScreenshotTest, HalfFadedPopupOverAScreen) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(160, 120, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    Runtime runtime;
    TweenManager tweens; // driven by hand: the picture is taken at 0.5 s
    RenderPipeline pipeline(runtime.loop(), &window->backend());

    InstantTransition instant;
    FadeTransition fade;
    fade._animateTime = 1.0f;
    fade._easing = Ease::Linear;
    auto resources = std::make_shared<TransitionResources>();
    resources->_defaultTransition = resources->_defaultPopupTransition = &instant;
    auto ui = std::make_shared<UISystem>();
    InstallServices(resources, ui);

    auto* popup = Scene<FadingPopup>();
    SceneObject* popupObject = popup->sceneObject();
    popup->_transition = &fade;

    popup->Show();
    tweens.Update(0.5f, 0.5f);
    runtime.RunFrame();
    RgbaImage image{160, 120, window->backend().ReadPixels()};
    const ScreenshotResult result =
        ScreenshotComparison::Compare(image, TestSupport::SourcePath("tests/ui/window/reference/popup_half_faded.png"),
                                      TestSupport::TestOutputFolder(), 2, 0.005);
    EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";
    EXPECT_FLOAT_EQ(popupObject->GetComponent<CanvasGroup>()->alpha(), 0.5f);

    // The popup's body is half its red over the screen's blue.
    const std::size_t centre = (60u * 160u + 80u) * 4u;
    EXPECT_NEAR(image.pixels[centre] / 255.0f, 0.5f, 0.02f);
    EXPECT_NEAR(image.pixels[centre + 2] / 255.0f, 0.35f, 0.02f);

    ViewServices::ResetForTests();
    Screen::ResetForTests();
}

// Half-way through its bounce-in (0.1 s of 0.2): past its own size and
// fully faded in.
TEST(PopupFadeScreenshotTest, APopupHalfWayThroughItsBounceOverAScreen) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(160, 120, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    Runtime runtime;
    TweenManager tweens; // driven by hand: the picture is taken at 0.1 s
    RenderPipeline pipeline(runtime.loop(), &window->backend());

    InstantTransition instant;
    BounceInNonFullscreenTransition bounce;
    auto resources = std::make_shared<TransitionResources>();
    resources->_defaultTransition = &instant;
    resources->_defaultPopupTransition = &bounce;
    auto ui = std::make_shared<UISystem>();
    InstallServices(resources, ui);

    auto* popup = Scene<BouncingPopup>();
    SceneObject* popupObject = popup->sceneObject();
    auto* popupRect = RectTransform::Of(popupObject);

    popup->Show();
    for (int frame = 0; frame < 4; ++frame)
        tweens.Update(0.025f, 0.025f);
    runtime.RunFrame();
    RgbaImage image{160, 120, window->backend().ReadPixels()};
    const ScreenshotResult result = ScreenshotComparison::Compare(
        image, TestSupport::SourcePath("tests/ui/window/reference/popup_half_bounced.png"),
        TestSupport::TestOutputFolder(), 2, 0.005);
    EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";
    EXPECT_FLOAT_EQ(popupObject->GetComponent<CanvasGroup>()->alpha(), 1.0f);
    EXPECT_NEAR(popupRect->localScale().x, 1.0625f, 1e-4f) << "past its size on the way in";

    // Past its own rectangle: the screen's blue just outside the popup's
    // left edge (x 32 of 160) is covered by its red.
    const std::size_t edge = (60u * 160u + 30u) * 4u;
    EXPECT_NEAR(image.pixels[edge] / 255.0f, 0.9f, 0.02f);

    ViewServices::ResetForTests();
    Screen::ResetForTests();
}

} // namespace
