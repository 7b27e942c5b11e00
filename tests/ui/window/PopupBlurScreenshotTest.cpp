// A popup over the blurred, tinted screenshot of a screen, drawn by the GL
// back end on the offscreen window through the UI root and the screen grab,
// against the committed reference picture; the background texture is gone
// once the popup closes.
#include "../../engine/window/WindowTestSupport.h"
#include "SourceTree.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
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
#include "ui/core/BackgroundTint.h"
#include "ui/core/InstantTransition.h"
#include "ui/core/MaterialResources.h"
#include "ui/core/Popup.h"
#include "ui/core/Screen.h"
#include "ui/core/ScreenGrab.h"
#include "ui/core/TransitionResources.h"
#include "ui/core/UIResources.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISystem.h"
#include "ui/core/ViewServices.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Vellgate::UI::Core;

namespace {

// Shows a screen and then a popup through the real view system, with instant transitions, and
// follows the background texture from its creation to its release. The empty view types exist so
// that the base classes can be added as components. Services are looked up through a global source
// that has to be in place before the views are shown. Frames are counted with care: the screen
// must be drawn once more after the popup is requested, since the grab reads that frame, and the
// popup appears over the result in the next.
class StripedScreen : public Vellgate::UI::Core::Screen {};
class SmallPopup : public Popup {};

// Placed by anchors alone: with a size of zero the edges lie at the given fractions of the parent,
// whatever its size.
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

// A full-size view with its own canvas (so that it can go to the background).
template <class T>
T* ViewUnder(const char* name, Transform* layer, Vector2 min, Vector2 max) {
    SceneObject* o = RectTransform::Create(name, layer);
    auto* rt = RectTransform::Of(o);
    rt->setAnchorMin(min);
    rt->setAnchorMax(max);
    rt->setSizeDelta({0, 0});
    o->AddComponent<Canvas>();
    o->AddComponent<CanvasGroup>();
    // Added last, so the canvas and the group are already on the object when the view component
    // arrives.
    return o->AddComponent<T>();
}

TEST(PopupBlurScreenshotTest, APopupOverTheBlurredTintedScreenshotOfAScreen) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(160, 120, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    Runtime runtime;
    TweenManager tweens;
    RenderPipeline pipeline(runtime.loop(), &window->backend());
    // The count of live textures is global; it starts from zero here so that the exact counts
    // checked below hold.
    RenderTexture::ResetCountsForTests();

    InstantTransition instant;
    auto resources = std::make_shared<TransitionResources>();
    // Both defaults are instant, so the frames below are spent on drawing and grabbing and not on
    // an animation.
    resources->_defaultTransition = resources->_defaultPopupTransition = &instant;
    auto ui = std::make_shared<UISystem>();
    // The result is an untyped pointer, so each interface is cast to explicitly; an object's
    // address can differ between its bases. A type not matched by the first two lines is answered
    // as IUISystem, so a further service needs its own line. The lambda refers to locals, hence
    // the reset at the end.
    ViewServices::SetSource([&](const TypeInfo& type) -> std::shared_ptr<void> {
        if (&type == &TypeRegistry::Default().Get<TransitionResources>()) return resources;
        if (&type == &TypeRegistry::Default().Get<IUISystemInternal>())
            return std::static_pointer_cast<IUISystemInternal>(ui);
        return std::static_pointer_cast<IUISystem>(ui);
    });
    UIRoot* root = SceneObject::Create("UIRoot")->AddComponent<UIRoot>();
    // Creates the layers that the views are parented to below, so it has to come before screens()
    // and popups() are used.
    root->EnsureParts();
    MaterialResources materials;
    UIResources uiResources;
    uiResources.materials = &materials;
    // Black at half alpha: it halves the light of the grabbed picture, which the corner check
    // relies on.
    uiResources.popupBackgroundTint = Color(0.0f, 0.0f, 0.0f, 0.5f);
    ui->Init(&uiResources, root);
    ui->SetScreenGrab(std::make_shared<ScreenGrab>());

    auto* screen = ViewUnder<StripedScreen>("Screen", root->screens(), {0, 0}, {1, 1});
    Panel("Sky", screen->transform(), {0, 0}, {1, 1}, Color(0.1f, 0.2f, 0.6f, 1));
    // The stripes cover x 16 to 32, 48 to 64, 80 to 96 and 112 to 128 of the 160 pixels. Their
    // hard edges make the blur visible.
    for (int i = 0; i < 4; ++i)
        Panel("Stripe", screen->transform(), {0.1f + 0.2f * static_cast<float>(i), 0},
              {0.2f + 0.2f * static_cast<float>(i), 1}, Color(0.95f, 0.9f, 0.3f, 1));
    auto* popup = ViewUnder<SmallPopup>("Popup", root->popups(), {0.25f, 0.3f}, {0.75f, 0.7f});
    Panel("Body", popup->transform(), {0, 0}, {1, 1}, Color(0.9f, 0.2f, 0.1f, 1));
    // Both start inactive, so it is Show that brings them up and neither is drawn before its turn.
    screen->sceneObject()->SetActive(false);
    popup->sceneObject()->SetActive(false);

    screen->Show();
    runtime.RunFrame();
    popup->Show();
    runtime.RunFrame(); // the screen is drawn, then grabbed at the frame's end
    ASSERT_TRUE(ui->IsPopupActive());
    // The grabbed picture exists now, so this frame draws it with the popup on top.
    runtime.RunFrame();
    RgbaImage image{160, 120, window->backend().ReadPixels()};
    const ScreenshotResult result =
        ScreenshotComparison::Compare(image, TestSupport::SourcePath("tests/ui/window/reference/popup_over_blur.png"),
                                      TestSupport::TestOutputFolder(), 2, 0.005);
    EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";
    // Exactly one texture is left, the background; anything the blur needed on the way has been
    // released.
    EXPECT_EQ(RenderTexture::liveCount(), 1);

    // A corner, far from the stripes' edges, is the sky at half its light.
    const std::size_t corner = (5u * 160u + 2u) * 4u;
    EXPECT_NEAR(image.pixels[corner + 2] / 255.0f, 0.3f, 0.03f);
    // The popup is drawn sharp over it.
    const std::size_t centre = (60u * 160u + 80u) * 4u;
    EXPECT_NEAR(image.pixels[centre] / 255.0f, 0.9f, 0.02f);

    // One frame after closing, the texture must be released and the background object switched
    // off.
    ui->CloseCurrentPopup();
    runtime.RunFrame();
    EXPECT_EQ(RenderTexture::liveCount(), 0);
    EXPECT_FALSE(root->background()->sceneObject()->activeSelf());

    ViewServices::ResetForTests();
    Engine::Screen::ResetForTests();
    RenderTexture::ResetCountsForTests();
}

} // namespace
