// The bend asset, the camera's shader variables and callbacks, and drawing
// a camera into a UI rectangle.
#include "RenderingTestSupport.h"
#include "engine/base/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "rendering/BendEffect.h"
#include "rendering/CameraShaderVariables.h"
#include "rendering/cameras/CameraCallbacks.h"
#include "rendering/cameras/ManualRendering.h"

using namespace Vellgate::Rendering;
using Engine::Shader;
using Engine::Vector4;

namespace {

// Reads the one shader global that every bend asset writes. It holds a thousandth of the asset's
// figures, so a bend of 2 appears as 0.002.
Vector4 Bend() { return Shader::GetGlobalVector(BendEffect::bendMultiplier()); }

void ExpectVector(Vector4 actual, Vector4 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6f);
    EXPECT_NEAR(actual.y, expected.y, 1e-6f);
    EXPECT_NEAR(actual.z, expected.z, 1e-6f);
    EXPECT_NEAR(actual.w, expected.w, 1e-6f);
}

// Two assets, because the tests depend on both writing the same global and on each blend keeping
// its own state.
class BendEffectTest : public Testing::WorldLookTest {
protected:
    BendEffect a{"A"};
    BendEffect b{"B"};
};

} // namespace

TEST_F(BendEffectTest, ApplyWritesTheScaledBendAndInactiveWritesZeros) {
    a._bend = {2.0f, -3.0f};
    a.ApplyBend();
    ExpectVector(Bend(), {0.002f, -0.003f, 0.0f, 0.0f});
    a.ApplyBend(false);
    ExpectVector(Bend(), {0.0f, 0.0f, 0.0f, 0.0f});
}

TEST_F(BendEffectTest, AGradualBlendStartsFromTheGlobalStepsAtEndOfFrameInScaledTimeAndEndsOnTheBend) {
    b._bend = {10.0f, 20.0f};
    b.ApplyBend();
    a._bend = {20.0f, 0.0f};
    Engine::Time::setTimeScale(0.5f);
    // A changed time scale shows in the frame time only from the next frame, so one has to pass
    // before the blend takes its first step.
    runtime->RunFrame(); // the scaled frame time is now 1/32
    a.ApplyBendGradually(0.125f);
    // The first step runs at once: a quarter of the way from (10, 20).
    ExpectVector(Bend(), {0.0125f, 0.015f, 0.0f, 0.0f});
    runtime->RunFrame(); // its end of frame: half
    ExpectVector(Bend(), {0.015f, 0.010f, 0.0f, 0.0f});
    // Steps three and four. At 1/32 s a step, the 0.125 s blend needs four, and the last lands
    // exactly on (20, 0).
    runtime->RunFrames(2);
    ExpectVector(Bend(), {0.020f, 0.0f, 0.0f, 0.0f});
    runtime->RunFrame();
    EXPECT_FALSE(a.isBlending());
    ExpectVector(Bend(), {0.020f, 0.0f, 0.0f, 0.0f});
    // The time scale is static and would otherwise slow down the tests that follow.
    Engine::Time::setTimeScale(1.0f);
}

TEST_F(BendEffectTest, ABlendFromANeverWrittenGlobalStartsFlatAndNoTimeAppliesAtOnce) {
    a._bend = {4.0f, 8.0f};
    // Gives the blend a real frame time for its immediate first step: 1/16 s of the 0.25 s is a
    // quarter.
    runtime->RunFrame();
    a.ApplyBendGradually(0.25f);
    ExpectVector(Bend(), {0.001f, 0.002f, 0.0f, 0.0f}); // a quarter of (4, 8) from (0, 0)
    a.ApplyBendGradually(0.0f);                         // stops the blend and lands on the bend
    ExpectVector(Bend(), {0.004f, 0.008f, 0.0f, 0.0f});
    EXPECT_FALSE(a.isBlending());
    b._bend = {1.0f, 1.0f};
    // A negative duration is handled like zero and applies the whole bend at once.
    b.ApplyBendGradually(-1.0f);
    ExpectVector(Bend(), {0.001f, 0.001f, 0.0f, 0.0f});
}

TEST_F(BendEffectTest, OneAssetsBlendOverwritesAnothersInstantValueUntilItEnds) {
    a._bend = {10.0f, 0.0f};
    b._bend = {-50.0f, 0.0f};
    runtime->RunFrame();
    a.ApplyBendGradually(0.25f); // from 0 to 10 in four steps
    // A has already written its first step of 0.0025, and this direct write replaces it until A's
    // next end of frame.
    b.ApplyBend();
    ExpectVector(Bend(), {-0.05f, 0.0f, 0.0f, 0.0f});
    runtime->RunFrame(); // A's next step starts from its own start, not B's value
    ExpectVector(Bend(), {0.005f, 0.0f, 0.0f, 0.0f});
    // Two of these frames finish A's blend at 0.01. The third shows that the value then stays.
    runtime->RunFrames(3);
    ExpectVector(Bend(), {0.01f, 0.0f, 0.0f, 0.0f});
    b.ApplyBend(); // A's blend has ended: B's write stays
    runtime->RunFrame();
    ExpectVector(Bend(), {-0.05f, 0.0f, 0.0f, 0.0f});
}

TEST_F(BendEffectTest, SmoothedCameraPositionGlidesByTheClampedStepAndShiftsWithTheWorld) {
    // The smoothing moves once per physics step, so the step length decides k. With frames of 1/16
    // s, two frames hold exactly one step.
    Engine::Time::setFixedDeltaTime(0.125f); // a physics step every other frame
    Engine::SceneObject* object = Engine::SceneObject::Create("Main");
    object->transform()->setPosition({10.0f, 0.0f, 100.0f});
    auto* variables = object->AddComponent<CameraShaderVariables>();
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(CameraShaderVariables::FarClipFadeDistance()), 10.0f);
    variables->_speed = 2.0f; // k = 0.25 a step
    // One step from the origin covers a quarter of the way to (10, 0, 100), which is (2.5, 0, 25).
    runtime->RunFrames(2);
    ExpectVector(Shader::GetGlobalVector(CameraShaderVariables::SmoothedCameraWorldPosition()),
                 {2.5f, 0.0f, 25.0f, 1.0f});
    // The smoothed position is moved along with the world: 25 - 100 = -75. The global is rewritten
    // at once, with no frame in between, so nothing drawn next sees the old origin.
    variables->ShiftOrigin({0.0f, 0.0f, -100.0f});
    object->transform()->setPosition({10.0f, 0.0f, 0.0f});
    ExpectVector(Shader::GetGlobalVector(CameraShaderVariables::SmoothedCameraWorldPosition()),
                 {2.5f, 0.0f, -75.0f, 1.0f});
    // Speed 50 times 0.125 s is 6.25. Without the clamp the position would shoot far past the
    // camera.
    variables->_speed = 50.0f; // k clamps to 1: at the camera at once
    runtime->RunFrames(2);
    ExpectVector(Shader::GetGlobalVector(CameraShaderVariables::SmoothedCameraWorldPosition()),
                 {10.0f, 0.0f, 0.0f, 1.0f});
    // The component published 10 when it was added. A value set by someone else afterwards must
    // survive later frames.
    Shader::SetGlobalFloat(CameraShaderVariables::FarClipFadeDistance(), 3.0f);
    runtime->RunFrames(4);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(CameraShaderVariables::FarClipFadeDistance()), 3.0f); // written once
    // The fixed step is static as well, so it is set back before other tests run.
    Engine::Time::setFixedDeltaTime(0.02f);
}

TEST_F(BendEffectTest, CameraCallbacksRelayTheCamerasMomentsWithItsLayer) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Skyline");
    // A layer other than 0, so the number in the messages can only have come from the camera's
    // object.
    object->setLayer(16);
    object->AddComponent<Engine::Camera>();
    auto* callbacks = object->AddComponent<CameraCallbacks>();
    std::vector<std::string> moments;
    auto pre =
        callbacks->onPreRender().Subscribe([&](int layer) { moments.push_back("pre " + std::to_string(layer)); });
    auto post =
        callbacks->onPostRender().Subscribe([&](int layer) { moments.push_back("post " + std::to_string(layer)); });
    pipeline->Render();
    EXPECT_EQ(moments, (std::vector<std::string>{"pre 16", "post 16"}));
    callbacks->setEnabled(false);
    pipeline->Render();
    // The second render adds nothing while the component is disabled, so the count stays at the
    // first pair.
    EXPECT_EQ(moments.size(), 2u);
}

namespace {

class ManualRenderingTest : public Testing::WorldLookTest {
protected:
    void SetUp() override {
        // The base class has to run first, because the camera is created in the world it prepares
        // and the backend is used below.
        WorldLookTest::SetUp();
        Engine::Screen::Device d;
        d.width = 1000;
        d.height = 500;
        Engine::Screen::Configure(d);
        camera = Engine::SceneObject::Create("World")->AddComponent<Engine::Camera>();
        camera->setNearClipPlane(0.5f);
        camera->setFarClipPlane(100.0f);
        camera->setFieldOfView(60.0f);
        // Drops whatever was recorded during setup, so the tests can count their own draw commands
        // exactly.
        backend.ClearCommands();
    }
    Engine::Camera* camera = nullptr;
};

} // namespace

TEST_F(ManualRenderingTest, NoPerspectiveRectProjectionMatchesTheHandComputedFrustum) {
    // A = 2: h = 0.5 tan(30) 2 = 0.57735; W = 2h = 1.1547; H = h.
    const float h = 0.5f * std::tan(30.0f * Engine::Deg2Rad) * 2.0f;
    const float w = 2.0f * h;
    // The crops are fractions of the full size, passed in the order left, right, bottom, top.
    // Cropping 0.25 on the right moves that edge from 1.1547 to half of it, 0.57735, and cropping
    // 0.1 at the bottom moves -0.57735 to -0.46188.
    const float right = w * (1.0f - 2.0f * 0.25f), left = w * (2.0f * 0.0f - 1.0f);
    const float top = h * (1.0f - 2.0f * 0.0f), bottom = h * (2.0f * 0.1f - 1.0f);
    const Engine::Matrix4x4 m = ManualRendering::NoPerspectiveRectProjection(*camera, 2.0f, 0.0f, 0.25f, 0.1f, 0.0f);
    const float n = 0.5f, f = 100.0f;
    // The usual off-centre perspective matrix, written row by row as on paper. The engine's matrix
    // is indexed by column first, so the loop below swaps the indices.
    const float expected[4][4] = {{2 * n / (right - left), 0, (right + left) / (right - left), 0},
                                  {0, 2 * n / (top - bottom), (top + bottom) / (top - bottom), 0},
                                  {0, 0, -(f + n) / (f - n), -2 * f * n / (f - n)},
                                  {0, 0, -1, 0}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(m[column][row], expected[row][column], 1e-5f) << "row " << row << " column " << column;
}

TEST_F(ManualRenderingTest, TheViewportLosesATenThousandthAndAnOffScreenElementDrawsNothing) {
    EXPECT_TRUE(ManualRendering::RenderToViewportRect(*camera, 1.0f, {0.25f, 0.25f, 0.5f, 0.5f}, nullptr));
    EXPECT_FLOAT_EQ(camera->rect().width, 0.5f - 0.0001f);
    EXPECT_FLOAT_EQ(camera->rect().height, 0.5f - 0.0001f);
    // An assertion that ends the test, because front() on an empty list is undefined.
    ASSERT_EQ(backend.commands().size(), 1u);
    EXPECT_EQ(backend.commands().front().kind, Engine::NullRenderBackend::Command::Kind::RenderCamera);

    // The rectangle starts at 1.2, to the right of the screen. Its x is clamped to 1, nothing is
    // left to draw, and the call returns false without adding a command.
    EXPECT_FALSE(ManualRendering::RenderToViewportRect(*camera, 1.0f, {1.2f, 0.25f, 0.5f, 0.5f}, nullptr));
    EXPECT_FLOAT_EQ(camera->rect().x, 1.0f); // the viewport is set all the same
    EXPECT_EQ(backend.commands().size(), 1u);
}

TEST_F(ManualRenderingTest, AMaskCropsThePictureInsteadOfSqueezingIt) {
    const Engine::Rect element{0.2f, 0.2f, 0.4f, 0.4f};
    const Engine::Rect mask{0.3f, 0.2f, 0.2f, 0.4f}; // half the element's width, centred
    // The element spans 0.2 to 0.6 and the mask 0.3 to 0.5, so 0.1 of the 0.4 width, a quarter, is
    // lost on either side.
    ASSERT_TRUE(ManualRendering::RenderToViewportRect(*camera, 2.0f, element, &mask));
    EXPECT_NEAR(camera->rect().x, 0.3f, 1e-6f);
    EXPECT_NEAR(camera->rect().width, 0.2f - 0.0001f, 1e-6f);
    // The middle half of the full frustum: the same scale, a quarter cut off each side.
    const Engine::Matrix4x4 full = ManualRendering::NoPerspectiveRectProjection(*camera, 2.0f, 0, 0, 0, 0);
    const Engine::Matrix4x4 cropped = camera->projectionMatrix();
    // Half the width shown in a viewport of half the width doubles the horizontal factor. The
    // height is not cropped, so the vertical factor stays, and equal crops left and right keep the
    // horizontal offset at 0.
    EXPECT_NEAR(cropped[0][0], 2.0f * full[0][0], 1e-4f);
    EXPECT_NEAR(cropped[1][1], full[1][1], 1e-5f);
    EXPECT_NEAR(cropped[2][0], 0.0f, 1e-5f);
}
