// The custom effects frame: headless, its ghosts' baked poses, the car's
// lit headlight and the matcap ball's keyword, blend and matcap; and its picture
// from the GL back end on the offscreen window against the committed
// reference.
#include "../../engine/window/WindowTestSupport.h"
#include "CustomEffectsScene.h"
#include "SourceTree.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "rendering/CharacterTrail.h"
#include "rendering/CharacterTrailObject.h"
#include "rendering/FlashWarning.h"
#include "rendering/MatcapBlender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using namespace Engine;

// The top front edge of the column leaning by degrees: the upper bone's
// unit up and the half depth, turned about x.
float LeanedFront(float degrees) {
    const float a = glm::radians(degrees);
    return std::sin(a) + 0.25f * std::cos(a);
}

TEST(CustomEffectsScreenshotTest, HeadlessTheFrameHoldsTheLastPosesTheLitHeadlightAndTheBlend) {
    NullRenderBackend backend;
    CustomEffects::Scene scene;
    scene.Run(backend);
    const DrawList& list = backend.lastList();

    // Three ghosts, one a frame, each showing the pose of its own frame:
    // the meshes of the first three frames were baked again since.
    std::set<const Mesh*> ghostMeshes;
    for (const Vellgate::Rendering::CharacterTrailObject* ghost : scene.trail->ghosts()) {
        ASSERT_TRUE(ghost->sceneObject()->activeSelf());
        ghostMeshes.insert(ghost->_bodyFilter->mesh().get());
    }
    ASSERT_EQ(ghostMeshes.size(), 3u);
    std::vector<float> fronts;
    int drawn = 0;
    for (const MeshDraw& draw : list.draws) {
        if (!ghostMeshes.count(draw.mesh)) continue;
        ++drawn;
        fronts.push_back(draw.mesh->bounds().max().z);
    }
    EXPECT_EQ(drawn, 3);
    std::sort(fronts.begin(), fronts.end());
    ASSERT_EQ(fronts.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(fronts[static_cast<std::size_t>(i)], LeanedFront(CustomEffects::LeanPerFrame * (4 + i)), 1e-4f);

    EXPECT_TRUE(scene.headlight->flashing());
    EXPECT_TRUE(scene.headlight->lightsOn()) << "dark by default: the flash lights it";
    const Material* blended = scene.matcap->materialInstance();
    ASSERT_NE(blended, nullptr);
    EXPECT_TRUE(blended->IsKeywordEnabled("BLEND_MATCAPS"));
    EXPECT_FLOAT_EQ(blended->GetFloat(Shader::PropertyToID("_MatcapBlend")), 1.0f);
    EXPECT_EQ(blended->GetTexture(Shader::PropertyToID("_SecondaryMatcap")), scene.matcapTexture.get());
    EXPECT_TRUE(std::any_of(list.draws.begin(), list.draws.end(), [&](const MeshDraw& draw) {
        return draw.material == blended;
    })) << "the block draws with the blender's copy";
}

TEST(CustomEffectsScreenshotTest, TheWindowDrawsTheSameFrame) {
    std::string whyNot;
    std::unique_ptr<GameWindow> window = OpenOffscreenWindow(CustomEffects::Width, CustomEffects::Height, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    CustomEffects::Scene scene;
    scene.Run(window->backend());
    RgbaImage image{CustomEffects::Width, CustomEffects::Height, window->backend().ReadPixels()};
    const ScreenshotResult result = ScreenshotComparison::Compare(
        image, TestSupport::SourcePath("tests/rendering/window/reference/custom_effects.png"),
        TestSupport::TestOutputFolder(), 2, 0.005);
    EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";

    // The ghosts' colour, the lit headlight and the matcap's violet with
    // its highlight are on screen; the ball's own orange is blended away.
    int ghosts = 0, light = 0, violet = 0, highlight = 0, orange = 0;
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        const int r = image.pixels[i], g = image.pixels[i + 1], b = image.pixels[i + 2];
        ghosts += r < 90 && g > 150 && b > 130 && g > r + 60;
        light += r > 200 && g > 190 && b < 120;
        violet += r > 80 && b > 120 && g < 80 && b > r;
        highlight += r > 230 && g > 200 && b > 230;
        orange += r > 200 && g > 80 && g < 130 && b < 80;
    }
    EXPECT_GT(ghosts, 200);
    EXPECT_GT(light, 20);
    EXPECT_GT(violet, 300);
    EXPECT_GT(highlight, 5);
    EXPECT_EQ(orange, 0);
}

} // namespace
