// An arm whose skinned strip follows two bones, its upper bone turned by an
// animator's clip halfway through: the GL back end draws the strip bent as
// the bones stand (against a committed reference), headless the frame's
// draw carries the renderer in its bind pose and nothing is baked.
#include "SourceTree.h"
#include "WindowTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/base/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Engine;

namespace {

// Also the row length PixelAt counts with, so the images read back must have this width.
constexpr int Width = 160;
constexpr int Height = 200;
const Color Sky{0.15f, 0.15f, 0.2f, 1.0f};
const Color ArmColour{0.95f, 0.55f, 0.2f, 1.0f};

// A strip facing the camera, 0.5 wide and 2 high in slices of a quarter.
std::shared_ptr<Mesh> Strip() {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    // Nine rows of two vertices bound eight slices. The row at y = 1 is needed exactly there,
    // since it is the elbow the weights in Build look for.
    for (int row = 0; row <= 8; ++row) {
        const float y = 0.25f * static_cast<float>(row);
        vertices.insert(vertices.end(), {{-0.25f, y, 0.0f}, {0.25f, y, 0.0f}});
        if (row == 0) continue;
        // The first vertex of the row below, once this row's two are in. For row 1 there are 4
        // vertices, so at is 0 and the triangles are 0, 2, 3 and 0, 3, 1. Row 0 has nothing below
        // it and is skipped.
        const auto at = static_cast<std::uint32_t>(vertices.size()) - 4u;
        triangles.insert(triangles.end(), {at, at + 2, at + 3, at, at + 3, at + 1});
    }
    auto mesh = std::make_shared<Mesh>("Strip");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

// The plain pointers borrow from the scene objects; only the material is shared by this struct.
struct ArmScene {
    Camera* camera = nullptr;
    Transform* upper = nullptr;
    SkinnedMeshRenderer* renderer = nullptr;
    Animator* animator = nullptr;
    std::shared_ptr<Material> material;
};

// The upper bone turns 0 -> 90 degrees about z over a second; the animator
// is stepped half of it.
ArmScene Build() {
    Screen::Device device;
    device.width = Width;
    device.height = Height;
    // Screen settings and shader globals are shared by the whole process, so they are set before
    // the camera is made, and each test resets them when it ends.
    Screen::Configure(device);
    Shader::ResetGlobalsForTests();
    ArmScene scene;
    SceneObject* cameraObject = SceneObject::Create("Camera");
    cameraObject->transform()->setPosition({0.0f, 1.2f, -5.0f});
    scene.camera = cameraObject->AddComponent<Camera>();
    scene.camera->setClearFlags(CameraClearFlags::SolidColor);
    scene.camera->setBackgroundColor(Sky);

    SceneObject* arm = SceneObject::Create("Arm");
    Transform* lower = SceneObject::Create("Lower", arm->transform())->transform();
    scene.upper = SceneObject::Create("Upper", lower)->transform();
    // Halfway up the strip, which puts the elbow at y = 1.
    scene.upper->setLocalPosition({0.0f, 1.0f, 0.0f});
    scene.renderer = arm->AddComponent<SkinnedMeshRenderer>();
    scene.renderer->setMesh(Strip());
    scene.material = std::make_shared<Material>("World", "Arm");
    scene.material->setColor(ArmColour);
    scene.renderer->setSharedMaterial(scene.material);
    scene.renderer->bones = {lower, scene.upper};
    // One matrix per bone, in the order of bones, taking a mesh point into that bone's space at
    // rest. The tip (0, 2, 0) becomes (0, 1, 0) for the upper bone; turned by 90 degrees and moved
    // back up it lands at (-1, 1, 0). Moving a bone's rest position means changing its matrix too.
    scene.renderer->bindposes = {Matrix4x4Identity, glm::translate(Matrix4x4Identity, Vector3(0.0f, -1.0f, 0.0f))};
    // The elbow's row follows both bones alike.
    for (const Vector3& v : scene.renderer->mesh()->vertices()) {
        BoneWeight w;
        // The margins around 1 pick out the elbow row without comparing floats exactly: 0.75 gives
        // 0, 1.0 gives 0.5, 1.25 gives 1.
        const float upperShare = v.y > 1.01f ? 1.0f : v.y > 0.99f ? 0.5f : 0.0f;
        // Indices point into bones. The two spare slots name bone 0 but weigh nothing, and the
        // weights in use add up to 1.
        w.boneIndex = {0, 1, 0, 0};
        w.weight = {1.0f - upperShare, upperShare, 0.0f, 0.0f};
        // Weights are matched to vertices by position in the list, so they are pushed in the
        // mesh's own vertex order.
        scene.renderer->boneWeights.push_back(w);
    }

    auto controller = std::make_shared<AnimatorController>();
    auto clip = std::make_shared<AnimatorController::Clip>();
    clip->name = "bend";
    clip->length = 1.0f;
    // The path starts from the object holding the animator, Arm, so the names of Lower and Upper
    // matter. Slopes of 90 at both keys equal the rise of 90 degrees over one second, which makes
    // the curve a straight line: 45 at half a second.
    clip->curves = {{"Lower/Upper", AnimatorController::Channel::LocalEulerAnglesZ,
                     AnimationCurve({{0.0f, 0.0f, 90.0f, 90.0f}, {1.0f, 90.0f, 90.0f, 90.0f}})}};
    controller->clips = {clip};
    // The state finds its clip by the name bend, so the two spellings must agree.
    controller->states = {{"Bend", "bend", 1.0f, {}}};
    scene.animator = arm->AddComponent<Animator>();
    scene.animator->setRuntimeAnimatorController(controller);
    // Poses the bone at once; the headless test reads the 45 degrees before any frame has run.
    scene.animator->Advance(0.5f);
    return scene;
}

// Rows are indexed by screen y without turning over, so both count from the bottom. Coordinates
// are cut to whole pixels and not range checked: the point must project inside the picture. Alpha
// is set to full, not read.
Vector4 PixelAt(const RgbaImage& image, const Camera& camera, Vector3 world) {
    const Vector3 s = camera.WorldToScreenPoint(world);
    const std::size_t i = (static_cast<std::size_t>(s.y) * Width + static_cast<std::size_t>(s.x)) * 4u;
    return Vector4(image.pixels[i], image.pixels[i + 1], image.pixels[i + 2], 255.0f) / 255.0f;
}

} // namespace

TEST(SkinnedPoseSceneTest, HeadlessTheSkinnedDrawStaysInItsBindPoseAndNothingIsBaked) {
    Runtime runtime;
    NullRenderBackend backend;
    RenderPipeline pipeline(runtime.loop(), &backend);
    ArmScene scene = Build();
    EXPECT_NEAR(scene.upper->localEulerAngles().z, 45.0f, 1e-3f);
    runtime.RunFrame();
    const DrawList& list = backend.lastList();
    ASSERT_EQ(list.draws.size(), 1u);
    // The draw names both the renderer and its unbent mesh, leaving the bending to a back end that
    // wants it; this one bakes nothing.
    EXPECT_EQ(list.draws[0].skin, scene.renderer);
    EXPECT_EQ(list.draws[0].mesh, scene.renderer->mesh().get());
    EXPECT_EQ(scene.renderer->bakeCount(), 0);
    Screen::ResetForTests();
    Shader::ResetGlobalsForTests();
}

TEST(SkinnedPoseSceneTest, TheGlBackEndDrawsTheStripBentAsItsBonesStandOnceAFrame) {
    std::string whyNot;
    std::unique_ptr<GameWindow> window = OpenOffscreenWindow(Width, Height, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    {
        // The inner block ends the pipeline and runtime before the window, whose back end the
        // pipeline points to.
        Runtime runtime;
        RenderPipeline pipeline(runtime.loop(), &window->backend());
        ArmScene scene = Build();
        runtime.RunFrame();
        EXPECT_EQ(scene.renderer->bakeCount(), 1);
        const RgbaImage image{Width, Height, window->backend().ReadPixels()};
        const ScreenshotResult result = ScreenshotComparison::Compare(
            image, TestSupport::SourcePath("tests/engine/window/reference/skinned_pose_scene.png"),
            TestSupport::TestOutputFolder(), 2, 0.005);
        EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";

        // Wide limits that still part the two colours: the arm has red 0.95 and blue 0.2, while
        // the sky's red is only 0.15.
        auto isArm = [&](Vector3 world) {
            const Vector4 p = PixelAt(image, *scene.camera, world);
            return p.x > 0.6f && p.z < 0.4f;
        };
        EXPECT_TRUE(isArm({0.0f, 0.5f, 0.0f})) << "the lower half stands";
        // The upper half leans 45 degrees toward -x about the elbow.
        EXPECT_TRUE(isArm({-0.53f, 1.53f, 0.0f})) << "the upper half follows its bone";
        // In the bind pose the strip reaches y = 2 and would cover this point. Bent by 45 degrees,
        // its middle line passes about 0.6 away, more than the half width of 0.25.
        EXPECT_FALSE(isArm({0.0f, 1.85f, 0.0f})) << "not where the bind pose has it";

        // A second frame with the bone turned on bakes again, once.
        scene.animator->Advance(0.5f);
        runtime.RunFrame();
        // The count runs on from the first frame, so 2 means one bake for each frame drawn.
        EXPECT_EQ(scene.renderer->bakeCount(), 2);
        const RgbaImage later{Width, Height, window->backend().ReadPixels()};
        // A second in all has been played, so the bone is at 90 degrees. The unbent strip ends at
        // x = -0.25 and could not colour this point.
        const Vector4 tip = PixelAt(later, *scene.camera, {-0.85f, 1.0f, 0.0f});
        EXPECT_GT(tip.x, 0.6f) << "at 90 degrees the upper half lies along -x";
    }
    Screen::ResetForTests();
    Shader::ResetGlobalsForTests();
}
