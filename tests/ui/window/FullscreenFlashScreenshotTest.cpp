// The in-run flash made from its shipped template, drawn by the GL back end
// on the offscreen window: its canvas rectangle from content stretches it
// over the in-run feedback layer, so at its first frame it covers the
// screen in white, and a quarter second later it is gone.
#include "../../engine/window/WindowTestSupport.h"
#include "SourceTree.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/loop/ReplayClock.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "ui/UITypes.h"
#include "ui/core/FullscreenColorEffect.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using Vellgate::UI::Core::FullscreenColorEffect;

namespace {

// Draws the flash over a blue backdrop and judges it by pixels read back from the window, first
// while it shows and again once it has ended. Stretched makes the full-screen layers: anchors at
// the parent's corners with a zero size delta leave a rectangle exactly as large as the parent.
// The flash is instantiated under such a layer, started with DoEffect and then moved on only by
// RunFrame, so the replay clock's step decides its timing. Process-wide state is reset before and
// after, and the runtime lives in an inner block so that it is gone before the closing resets.
RectTransform* Stretched(const char* name, Transform* parent) {
    auto* rect = RectTransform::Of(RectTransform::Create(name, parent));
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSizeDelta({0, 0});
    return rect;
}

TEST(FullscreenFlashScreenshotTest, CoversTheScreenAtItsFirstFrameAndIsGoneAfterAQuarterSecond) {
    std::string whyNot;
    // The window is made outside the block below because the pipeline holds a pointer to its back
    // end and must go first.
    auto window = OpenOffscreenWindow(160, 120, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    TypeRegistry::ResetDefaultForTests();
    Time::Reset();
    {
        // Each frame lasts 0.05 s, so frame counts translate straight into seconds.
        Runtime runtime(std::make_unique<ReplayClock>(std::vector<double>{0.05}));
        RenderPipeline pipeline(runtime.loop(), &window->backend());
        AssetDatabase database(TestSupport::ContentRoot());
        // The types and components are registered before LoadTemplate, which needs them to build
        // the template's objects.
        Vellgate::UI::RegisterUITypes(database.registry());
        Vellgate::UI::RegisterUIComponents(database.components());

        SceneObject* canvas = RectTransform::Create("Canvas");
        canvas->AddComponent<Canvas>();
        Stretched("Screen", canvas->transform())
            ->sceneObject()
            ->AddComponent<Image>()
            ->setColor(Color(0.1f, 0.2f, 0.6f, 1));
        RectTransform* feedbacks = Stretched("IngameFeedbacks", canvas->transform());
        runtime.RunFrame();

        SceneObject* flashTemplate = database.LoadTemplate("UI/InGameFeedbacks/FullscreenColorEffect");
        auto* flash = runtime.scenes().Instantiate(*flashTemplate->GetComponent<FullscreenColorEffect>(), feedbacks);
        auto* flashRect = RectTransform::Of(flash->sceneObject());
        ASSERT_NE(flashRect, nullptr);
        // The size comes from the template's own anchors; nothing here resizes the flash after it
        // is made.
        EXPECT_EQ(flashRect->rect().size(), RectTransform::Of(canvas)->rect().size());

        flash->DoEffect();
        runtime.RunFrame();
        // Read before another frame runs, so the picture is the flash's first frame.
        RgbaImage first{160, 120, window->backend().ReadPixels()};
        const ScreenshotResult shown = ScreenshotComparison::Compare(
            first, TestSupport::SourcePath("tests/ui/window/reference/fullscreen_flash_first_frame.png"),
            TestSupport::TestOutputFolder(), 2, 0.005);
        EXPECT_TRUE(shown.matches) << shown.message << " (" << window->renderer() << ")";
        // Every corner is nearly white: the flash spans the whole screen.
        for (const std::size_t pixel : {0u, 159u, 119u * 160u, 119u * 160u + 159u}) {
            EXPECT_GT(first.pixels[pixel * 4u + 0u], 200) << pixel;
            EXPECT_GT(first.pixels[pixel * 4u + 1u], 200) << pixel;
        }

        runtime.RunFrames(5); // 0.25 s after the first frame
        EXPECT_FALSE(flash->sceneObject()->activeSelf());
        RgbaImage after{160, 120, window->backend().ReadPixels()};
        const ScreenshotResult gone = ScreenshotComparison::Compare(
            after, TestSupport::SourcePath("tests/ui/window/reference/fullscreen_flash_gone.png"),
            TestSupport::TestOutputFolder(), 2, 0.005);
        EXPECT_TRUE(gone.matches) << gone.message << " (" << window->renderer() << ")";
        // Pixel (80, 60) is number 9680, and at four bytes a pixel it begins at byte 38720; adding
        // 2 reaches its blue. Both channels must be back at the backdrop's 0.1 and 0.6.
        const std::size_t centre = (60u * 160u + 80u) * 4u;
        EXPECT_NEAR(after.pixels[centre] / 255.0f, 0.1f, 0.02f);
        EXPECT_NEAR(after.pixels[centre + 2] / 255.0f, 0.6f, 0.02f);

        // Templates are let go while the database and the type registry they were built from still
        // exist.
        database.UnloadTemplates();
    }
    Screen::ResetForTests();
    Time::Reset();
    TypeRegistry::ResetDefaultForTests();
}

} // namespace
