// The world look in the GL back end: a skyline camera drawing into its
// background texture, shown behind a main camera that clears depth only,
// with the bent track, distance fog and the far-clip fade; against a
// committed reference, and headless the same frame's passes and globals.
#include "SourceTree.h"
#include "WindowTestSupport.h"
#include "engine/base/VectorUtil.h"
#include "engine/render/Bend.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace Engine;

namespace {

// The size of the window, the logical screen and the skyline's texture alike. Because they agree,
// a point projected by either camera can be looked up directly in the final picture.
constexpr int Width = 180;
constexpr int Height = 320;
const Color SkylineClear{0.20f, 0.30f, 0.60f, 1.0f};
const Color Sun{0.95f, 0.60f, 0.15f, 1.0f};
const Color Track{0.40f, 0.40f, 0.42f, 1.0f};
const Color Fog{0.75f, 0.85f, 0.95f, 1.0f};

// Keeps the texture and the materials alive for as long as the test holds the scene. The cameras
// are borrowed pointers.
struct WorldLookScene {
    Camera* main = nullptr;
    Camera* skyline = nullptr;
    std::shared_ptr<RenderTexture> background;
    std::vector<std::shared_ptr<Material>> materials;
};

// Every box gets a material of its own, so colouring one leaves the others alone. The cube is
// centred on the given point and scaled to size: a height of 1 at y = -0.5 puts its top at y = 0.
MeshRenderer* Box(WorldLookScene& scene, Vector3 at, Vector3 size, Color colour, int layer) {
    SceneObject* o = SceneObject::Create("Box");
    o->setLayer(layer);
    o->transform()->setPosition(at);
    o->transform()->setLocalScale(size);
    auto material = std::make_shared<Material>("World", "Flat");
    material->setColor(colour);
    scene.materials.push_back(material);
    auto* r = o->AddComponent<MeshRenderer>();
    r->setMesh(Mesh::Primitive(PrimitiveType::Cube));
    r->setSharedMaterial(material);
    return r;
}

WorldLookScene Build() {
    Screen::Device d;
    d.width = Width;
    d.height = Height;
    Screen::Configure(d);
    WorldLookScene scene;
    // The skyline: its own layer, a sun far ahead, drawn into the screen-size background.
    SceneObject* skyObject = SceneObject::Create("SkylineCamera");
    skyObject->transform()->setPosition({0.0f, 2.0f, 0.0f});
    scene.skyline = skyObject->AddComponent<Camera>();
    // The lower depth puts the skyline ahead of the main camera, so its texture is filled before
    // the main pass.
    scene.skyline->setDepth(-1.0f);
    // Bit 16 matches the sun's layer, and the main camera takes the complement. Each box is
    // therefore seen by exactly one of the two cameras.
    scene.skyline->setCullingMask(1u << 16);
    scene.skyline->setClearFlags(CameraClearFlags::SolidColor);
    scene.skyline->setBackgroundColor(SkylineClear);
    // The sun stands at z = 300, which the main camera's far plane of 120 would cut off.
    scene.skyline->setFarClipPlane(500.0f);
    scene.background =
        std::make_shared<RenderTexture>(Width, Height, 0, RenderTextureFormat::Default, "GameBackgroundTexture");
    scene.skyline->setTargetTexture(scene.background);
    Box(scene, {0.0f, 60.0f, 300.0f}, {60.0f, 60.0f, 1.0f}, Sun, 16);

    SceneObject* mainObject = SceneObject::Create("MainCamera");
    mainObject->transform()->setPosition({0.0f, 4.0f, -6.0f});
    mainObject->transform()->setRotation(Euler(15.0f, 0.0f, 0.0f));
    scene.main = mainObject->AddComponent<Camera>();
    scene.main->setCullingMask(~(1u << 16));
    // The main camera must not clear colour, or the skyline's picture would be wiped before the
    // track is drawn over it.
    scene.main->setClearFlags(CameraClearFlags::Depth);
    scene.main->setFarClipPlane(120.0f);
    // Centres run 2.5, 7.5 and so on to 147.5, so the boxes meet end to end from z = 0 to 150. The
    // track thus runs on past the main camera's far plane instead of stopping short of it.
    for (int i = 0; i < 30; ++i)
        Box(scene, {0.0f, -0.5f, i * 5.0f + 2.5f}, {6.0f, 1.0f, 5.0f}, Track, 0);

    Shader::SetGlobalVector(Shader::PropertyToID("_BendMultiplier"), {0.0f, 0.001f, 0.0f, 0.0f});
    // The main camera's position written out again by hand. If the camera is moved above, this has
    // to move with it.
    Shader::SetGlobalVector(Shader::PropertyToID("_SmoothedCameraWorldPosition"), {0.0f, 4.0f, -6.0f, 1.0f});
    Shader::SetGlobalColor(Shader::PropertyToID("_FogColor"), Fog);
    // Chosen together with the points sampled below: z = 10 lies about 16.5 from the camera, short
    // of the fog, and z = 45 about 51, between start and end.
    Shader::SetGlobalFloat(Shader::PropertyToID("_DistanceFogStart"), 20.0f);
    Shader::SetGlobalFloat(Shader::PropertyToID("_DistanceFogEnd"), 80.0f);
    Shader::SetGlobalFloat(Shader::PropertyToID("_FarClipFadeDistance"), 10.0f);
    return scene;
}

// Row 0 is the bottom of the picture, so y = Height - 3 is close to the top. For x = 3 and y = 317
// the index is (317 * 180 + 3) * 4 = 228252, the red byte. Points off the picture are not caught
// here.
Vector4 PixelAt(const RgbaImage& image, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x)) * 4u;
    return Vector4(image.pixels[i], image.pixels[i + 1], image.pixels[i + 2], image.pixels[i + 3]) / 255.0f;
}

// Alpha is left out: only red, green and blue are compared, each within the tolerance on the 0 to
// 1 scale.
void ExpectNear(Vector4 p, Color c, float tolerance, const char* what) {
    EXPECT_NEAR(p.x, c.r, tolerance) << what;
    EXPECT_NEAR(p.y, c.g, tolerance) << what;
    EXPECT_NEAR(p.z, c.b, tolerance) << what;
}

} // namespace

TEST(WorldLookSceneTest, HeadlessTheSkylinePassDrawsIntoItsTextureBeforeTheMainPass) {
    Runtime runtime;
    NullRenderBackend backend;
    RenderPipeline pipeline(runtime.loop(), &backend);
    WorldLookScene scene = Build();
    runtime.RunFrame();
    const DrawList& list = backend.lastList();
    ASSERT_EQ(list.cameras.size(), 2u);
    // The list holds the cameras in drawing order, so index 0 is the skyline. A null target on the
    // second means it draws to the screen.
    EXPECT_EQ(list.cameras[0].target, scene.background.get());
    // Only the sun is on the skyline's layer; a larger count would mean track boxes had leaked
    // through the mask.
    EXPECT_EQ(list.cameras[0].drawCount, 1);
    EXPECT_EQ(list.cameras[1].target, nullptr);
    EXPECT_EQ(list.cameras[1].clearFlags, CameraClearFlags::Depth);
    EXPECT_GT(list.cameras[1].drawCount, 15); // the bend does not cull: bounds stay straight
    EXPECT_NE(list.Describe().find("into GameBackgroundTexture"), std::string::npos);
    // A global set as a float is read back as a vector, with its value in x.
    EXPECT_FLOAT_EQ(backend.lastGlobals().GetVector(Shader::PropertyToID("_FarClipFadeDistance")).x, 10.0f);
    EXPECT_FLOAT_EQ(backend.lastGlobals().GetVector(Shader::PropertyToID("_BendMultiplier")).y, 0.001f);
    Screen::ResetForTests();
    Shader::ResetGlobalsForTests();
}

namespace {

class GlWorldLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = OpenOffscreenWindow(Width, Height, whyNot);
        // A fatal failure here makes gtest skip the test body but still run TearDown, which then
        // resets pointers that were never filled; that does nothing.
        ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
        runtime = std::make_unique<Runtime>();
        pipeline = std::make_unique<RenderPipeline>(runtime->loop(), &window->backend());
        // Comes last, so the scene's objects are made while a runtime exists, as in the headless
        // test.
        scene = Build();
    }
    void TearDown() override {
        // The pipeline was given the runtime's loop and the window's back end, so it goes first.
        // The window itself stays until the fixture is destroyed.
        pipeline.reset();
        runtime.reset();
        // Build sets the screen and the globals but does not clear what was there, so bend and fog
        // left standing would reach the next test in the process.
        Screen::ResetForTests();
        Shader::ResetGlobalsForTests();
    }
    std::string whyNot;
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<RenderPipeline> pipeline;
    // Declared last and so destroyed first: its texture and materials are let go while the window
    // still exists. Its camera pointers are not to be used once the runtime is gone.
    WorldLookScene scene;
};

} // namespace

TEST_F(GlWorldLookTest, TheGlBackEndShowsTheSkylineBehindTheBentFoggedTrack) {
    {
        runtime->RunFrame();
        // Read after the frame has run; later frames need a fresh read, as the image is a copy.
        const RgbaImage image{Width, Height, window->backend().ReadPixels()};
        const ScreenshotResult result = ScreenshotComparison::Compare(
            image, TestSupport::SourcePath("tests/engine/window/reference/world_look_scene.png"),
            TestSupport::TestOutputFolder(), 2, 0.005);
        EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";

        // Above the track: the skyline's clear colour at the corner, its sun in the middle.
        ExpectNear(PixelAt(image, 3, Height - 3), SkylineClear, 0.02f, "skyline clear");
        // Projected with the skyline camera, which drew the sun. The pixel holds for the final
        // picture too because the background has the screen's size.
        const Vector3 sun = scene.skyline->WorldToScreenPoint({0.0f, 60.0f, 300.0f});
        ExpectNear(PixelAt(image, static_cast<int>(sun.x), static_cast<int>(sun.y)), Sun, 0.02f, "skyline sun");
        // The near track unfogged, where the bend puts it; farther, mostly fog.
        auto at = [&](Vector3 world) {
            // The camera projects straight positions, while the track is drawn bent. The point is
            // bent first with the same globals, otherwise the sample would miss where the surface
            // appears.
            const Vector3 s = scene.main->WorldToScreenPoint(Bend::ApplyGlobal(world));
            return PixelAt(image, static_cast<int>(s.x), static_cast<int>(s.y));
        };
        ExpectNear(at({0.0f, 0.0f, 10.0f}), Track, 0.02f, "near track");
        const Vector4 far = at({0.0f, 0.0f, 45.0f});
        // Two bounds instead of an exact colour: blue must have risen from the track's 0.42 past
        // 0.47 without reaching the fog's full 0.95.
        EXPECT_GT(far.z, Track.b + 0.05f) << "fog on the far track";
        EXPECT_LT(far.z, Fog.b) << "fog on the far track";
    }
}

TEST_F(GlWorldLookTest, GradingMapsTheMainCamerasPictureThroughItsLookupsBlended) {
    {
        // The test owns both lookups and the component gets plain pointers, so they have to
        // outlive every frame drawn with grading on.
        const std::unique_ptr<Texture> identity = ColorGrading::Identity();
        const std::unique_ptr<Texture> swap =
            ColorGrading::MakeLookup("SwapRedBlue", 16, [](Color c) { return Color(c.b, c.g, c.r, 1.0f); });
        // Sits on the main camera, yet the pixel checked is skyline, which shows that the grading
        // covers the whole picture and not just the boxes this camera draws.
        auto* grading = scene.main->sceneObject()->AddComponent<ColorGrading>();
        grading->lookupTexture = identity.get();
        grading->blendTexture = swap.get();
        // At 1 only the blend lookup counts: the clear colour (0.2, 0.3, 0.6) comes out as (0.6,
        // 0.3, 0.2).
        grading->blendAmount = 1.0f;
        runtime->RunFrame();
        RgbaImage image{Width, Height, window->backend().ReadPixels()};
        // The skyline's clear colour, behind the main camera, is graded with it.
        ExpectNear(PixelAt(image, 3, Height - 3), Color(SkylineClear.b, SkylineClear.g, SkylineClear.r, 1.0f), 0.02f,
                   "swapped");
        grading->blendAmount = 0.5f;
        runtime->RunFrame();
        image.pixels = window->backend().ReadPixels();
        // Halfway between the identity and the swap, red and blue meet at (0.2 + 0.6) / 2 = 0.4,
        // and green stays 0.3 since neither lookup changes it.
        const float mid = (SkylineClear.r + SkylineClear.b) * 0.5f;
        ExpectNear(PixelAt(image, 3, Height - 3), Color(mid, SkylineClear.g, mid, 1.0f), 0.02f, "half way");
        // The lookups and the blend of 0.5 stay set, so the return of the plain colour comes from
        // disabling the component alone.
        grading->setEnabled(false);
        runtime->RunFrame();
        image.pixels = window->backend().ReadPixels();
        ExpectNear(PixelAt(image, 3, Height - 3), SkylineClear, 0.02f, "off");
    }
}
