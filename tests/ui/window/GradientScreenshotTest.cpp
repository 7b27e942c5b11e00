// The canvas's reshaped meshes in the window: a three-stop generated
// horizontal gradient, a radial gradient and a glow part-way through its
// pulse, drawn by the GL back end on the offscreen window at a fixed frame,
// against the committed reference picture. The probes read the colours the
// headless mesh says each place has, so the window shows what the tests
// of the mesh read.
#include "../../engine/window/WindowTestSupport.h"
#include "../core/EffectsFixture.h"
#include "SourceTree.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "ui/core/GlowEffect.h"
#include "ui/core/Gradient3.h"

#include <cstdlib>

using namespace Engine;
using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;

namespace {

constexpr int Width = 240;
constexpr int Height = 120;

class GradientScreenshotTest : public EffectsFixture {
protected:
    Engine::Image* Placed(const char* name, Transform* parent, Vector2 size, Vector2 at, Color color) {
        SceneObject* o = Element(name, parent);
        auto* rt = RectTransform::Of(o);
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(at);
        return ImageOn(o, color);
    }

    static Color32 Pixel(const RgbaImage& image, int x, int y) {
        // Read-back rows start at the bottom, as the screen's y does.
        const std::size_t at =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4u;
        return Color32(image.pixels[at], image.pixels[at + 1], image.pixels[at + 2], image.pixels[at + 3]);
    }
    static void ExpectNear(Color32 actual, Color32 expected, const char* where) {
        EXPECT_LE(std::abs(actual.r - expected.r), 8) << where;
        EXPECT_LE(std::abs(actual.g - expected.g), 8) << where;
        EXPECT_LE(std::abs(actual.b - expected.b), 8) << where;
    }
};

TEST_F(GradientScreenshotTest, GeneratedRadialAndGlowAtAFixedFrame) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(Width, Height, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    RenderPipeline pipeline(runtime.loop(), &window->backend());
    Engine::Screen::Device device;
    device.width = Width;
    device.height = Height;
    Engine::Screen::Configure(device);

    SceneObject* root = Element("Canvas");
    root->AddComponent<Canvas>();
    Placed("Back", root->transform(), {Width, Height}, {0, 0}, Color(0.1f, 0.1f, 0.12f, 1));

    // 200 × 30 along the top: red, green and blue stops at 0, 0.5 and 1.
    Engine::Image* bar = Placed("Bar", root->transform(), {200, 30}, {0, 35}, Color::White);
    auto* bands = bar->sceneObject()->AddComponent<Gradient3>();
    Gradient stops;
    stops.SetKeys({{Color(1, 0, 0, 1), 0.0f}, {Color(0, 1, 0, 1), 0.5f}, {Color(0, 0, 1, 1), 1.0f}},
                  {{1.0f, 0.0f}, {1.0f, 1.0f}});
    bands->setEffectGradient(stops);
    bands->setBlendMode(Gradient3::Blend::Override);
    bands->setGradientType(Gradient3::Type::GeneratedHorizontal);

    // A 60 × 60 disc below on the left: white at the centre, orange at the rim.
    Engine::Image* disc = Placed("Disc", root->transform(), {60, 60}, {-60, -20}, Color::White);
    auto* radial = disc->sceneObject()->AddComponent<Gradient3>();
    Gradient rim;
    rim.SetKeys({{Color(1, 1, 1, 1), 0.0f}, {Color(1, 0.5f, 0, 1), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    radial->setEffectGradient(rim);
    radial->setBlendMode(Gradient3::Blend::Override);
    radial->setGradientType(Gradient3::Type::Radial);

    // A glow on the right: its frame grows from the element to 20 × 10
    // beyond it while the group fades in.
    SceneObject* glowObject = Element("Glow", root->transform());
    RectTransform::Of(glowObject)->setSizeDelta({50, 30});
    RectTransform::Of(glowObject)->setAnchoredPosition({60, -20});
    auto* glowCanvas = glowObject->AddComponent<Canvas>();
    auto* group = glowObject->AddComponent<CanvasGroup>();
    Engine::Image* frameImage = Placed("Frame", glowObject->transform(), {0, 0}, {0, 0}, Color(1, 0.9f, 0.2f, 1));
    auto* frame = frameImage->rectTransform();
    frame->setAnchorMin(Vector2(0.0f));
    frame->setAnchorMax(Vector2(1.0f));
    frame->setOffsetMin(Vector2(-20.0f, -10.0f));
    frame->setOffsetMax(Vector2(20.0f, 10.0f));
    auto* glow = glowObject->AddComponent<GlowEffect>();
    glow->_glowCanvas = glowCanvas;
    glow->_glowCanvasGroup = group;
    glow->_firstGlowRectTransform = frame;
    glow->StartGlow();
    Frames(31, 1000.0 / 60.0);

    const RgbaImage image{Width, Height, window->backend().ReadPixels()};
    // Screen centre is (120, 60); the bar spans x 20..220 at y 80..110.
    ExpectNear(Pixel(image, 21, 95), Color32(255, 0, 0, 255), "bar's left end");
    ExpectNear(Pixel(image, 120, 95), Color32(0, 255, 0, 255), "bar's middle stop");
    ExpectNear(Pixel(image, 218, 95), Color32(0, 0, 255, 255), "bar's right end");
    const Color32 mid = Pixel(image, 70, 95);
    EXPECT_GT(mid.r, 100);
    EXPECT_GT(mid.g, 100) << "between two stops the bands blend";
    ExpectNear(Pixel(image, 60, 40), Color32(255, 255, 255, 255), "disc's centre");
    const Color32 nearRim = Pixel(image, 60, 67);
    EXPECT_GT(nearRim.r, 240);
    EXPECT_LT(nearRim.b, 100) << "towards the rim the disc turns orange";
    const Color32 glowPixel = Pixel(image, 180, 40);
    EXPECT_GT(glowPixel.r, 100);
    EXPECT_LT(glowPixel.r, 220) << "the glow is half faded in";

    const ScreenshotResult result =
        ScreenshotComparison::Compare(image, TestSupport::SourcePath("tests/ui/window/reference/gradient_meshes.png"),
                                      TestSupport::TestOutputFolder(), 2, 0.005);
    EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";
    Engine::Screen::ResetForTests();
}

} // namespace
