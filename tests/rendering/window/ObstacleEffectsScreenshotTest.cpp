// The obstacle effects frame: its recorded draw list headless, and its
// picture from the GL back end on the offscreen window against the
// committed reference.
#include "../../engine/window/WindowTestSupport.h"
#include "ObstacleEffectsScene.h"
#include "SourceTree.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Projector.h"
#include "engine/render/Shader.h"
#include "engine/vfx/ParticleSystem.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "interactables/BlobShadowEnabler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace Engine;

// Binary mode keeps the line ends as they are in the file. A file that cannot be opened reads as
// an empty string, which the caller then reports as a difference.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ObstacleEffectsTest, HeadlessTheFrameRecordsShadowsMidFadeAndTheBurst) {
    // Declared before the scene so that it is destroyed after the scene's pipeline, which was
    // given its address.
    NullRenderBackend backend;
    ObstacleEffects::Scene scene;
    scene.Run(backend);
    const DrawList& list = backend.lastList();

    ASSERT_EQ(list.decals.size(), 2u) << "both barriers' shadows are on; the kill floor has none";
    const float fade = scene.lowBarrierShadow->materialInstance()->GetFloat(Shader::PropertyToID("_FadeMultiplier"));
    EXPECT_FLOAT_EQ(fade, 0.5f) << "two frames of 0.125 s into the 0.5 s fade";
    // With a fade of 0.5 the decal's alpha comes to 0.5 x 0.5 = 0.25.
    EXPECT_FLOAT_EQ(list.decals[0].color.a, 0.5f * fade) << "the material's alpha times the fade";
    EXPECT_NE(list.decals[0].material, list.decals[1].material) << "each shadow fades its own copy";
    EXPECT_EQ(list.particles.size(), 10u) << "the whole burst is out";
    EXPECT_EQ(scene.dust->particleCount(), 10);
    ASSERT_EQ(list.ribbons.size(), 1u);
    EXPECT_EQ(list.ribbons[0].pointCount, ObstacleEffects::Frames) << "a point for each frame it moved";

    const std::string text = list.Describe();
    const std::string golden =
        ReadText(TestSupport::SourcePath("tests/rendering/window/reference/obstacle_effects_draw_list.txt").string());
    // The new text is written to the output folder, so that it can be compared with the reference
    // or, after an intended change, replace it.
    if (text != golden) {
        const std::string actual = (TestSupport::TestOutputFolder() / "obstacle_effects_draw_list.actual.txt").string();
        std::ofstream(actual, std::ios::binary) << text;
        ADD_FAILURE() << "the draw list differs from its reference; it is at " << actual;
    }
}

TEST(ObstacleEffectsTest, TheWindowDrawsTheSameFrame) {
    std::string whyNot;
    std::unique_ptr<GameWindow> window = OpenOffscreenWindow(ObstacleEffects::Width, ObstacleEffects::Height, whyNot);
    // An assertion rather than an expectation: the lines below use the window, so the test has to
    // stop here without one.
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    ObstacleEffects::Scene scene;
    scene.Run(window->backend());
    RgbaImage image{ObstacleEffects::Width, ObstacleEffects::Height, window->backend().ReadPixels()};
    const ScreenshotResult result = ScreenshotComparison::Compare(
        image, TestSupport::SourcePath("tests/rendering/window/reference/obstacle_effects.png"),
        TestSupport::TestOutputFolder(), 2, 0.005);
    EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";

    // The burst's colour is on screen, and the shadows darken the ground.
    int dust = 0, shaded = 0, trail = 0;
    // Four bytes a pixel; the alpha is not looked at. Each condition below adds 1 when it holds.
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        const int r = image.pixels[i], g = image.pixels[i + 1], b = image.pixels[i + 2];
        // The dust's colour (0.85, 0.2, 0.75) is about (217, 51, 191) in bytes.
        dust += r > 150 && g < 90 && b > 120;
        // Equal channels mean grey. The plain ground, 0.5 or about 128, is above the band and the
        // hole's 0.1, about 26, below it, which leaves ground darkened by a shadow.
        shaded += r > 60 && r < 120 && r == g && g == b;
        // The trail's colour (0.1, 0.9, 0.9) is about (26, 230, 230).
        trail += r < 60 && g > 180 && b > 180;
    }
    EXPECT_GT(trail, 20);
    EXPECT_GT(dust, 20);
    EXPECT_GT(shaded, 50);
}

} // namespace
