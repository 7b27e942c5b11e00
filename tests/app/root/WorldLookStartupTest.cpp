// The world's look through the real composition root, headless: the bend
// asset, the camera theme of the run's world and zone (fog and generated
// colour grading), the stand-in skyline, the far-clip fade and the
// per-layer cull distances reach the frame's shader globals and the
// cameras' passes; in the menu the menu camera draws with that look.

#include "StartupHarness.h"
#include "app/device/QualityService.h"
#include "app/states/CameraMachineBehaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "rendering/ColorCorrectionComponent.h"
#include "rendering/CustomizeFrustumCulling.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

Engine::Vector4 Global(const Engine::NullRenderBackend& backend, const char* name) {
    return backend.lastGlobals().GetVector(Engine::Shader::PropertyToID(name));
}

TEST(WorldLookStartupTest, TheMenusFramesCarryTheWorldLookAndTheMenuCameraWearsIt) {
    StartupHarness harness("world-look");
    harness.Start();
    Engine::NullRenderBackend backend;
    Engine::RenderPipeline pipeline(harness.runtime->loop(), &backend);
    ASSERT_GT(harness.StepUntilMenu(600), 0);
    harness.Step(30);

    const Engine::Vector4 bend = Global(backend, "_BendMultiplier");
    EXPECT_FLOAT_EQ(bend.x, 0.0f);
    EXPECT_FLOAT_EQ(bend.y, 0.0025f); // the menu scene is the intro chunk's: its bend
    // Main, zone 1: fog 60..240 in #A4C9EB, within the quality's render distance.
    EXPECT_FLOAT_EQ(Global(backend, "_DistanceFogStart").x, 60.0f);
    EXPECT_FLOAT_EQ(Global(backend, "_DistanceFogEnd").x, 240.0f);
    EXPECT_NEAR(Global(backend, "_FogColor").x, 0xA4 / 255.0f, 1e-4f);
    EXPECT_NEAR(Global(backend, "_FogColor").z, 0xEB / 255.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Global(backend, "_FarClipFadeDistance").x, 10.0f);
    EXPECT_FLOAT_EQ(Global(backend, "_SmoothedCameraWorldPosition").w, 1.0f);

    auto host = Service::Get<App::States::CameraMachineBehaviour>();
    Engine::Camera* camera = host->engineCamera();
    ASSERT_NE(camera, nullptr);
    const bool high = Service::Get<App::Device::QualityService>()->highQualityGraphics();
    EXPECT_FLOAT_EQ(camera->farClipPlane(), high ? 250.0f : 160.0f);
    EXPECT_FLOAT_EQ(camera->layerCullDistances()[24], high ? 220.0f : 140.0f); // Obstacles
    EXPECT_FLOAT_EQ(camera->layerCullDistances()[11], high ? 160.0f : 100.0f); // CoinPickup
    EXPECT_FLOAT_EQ(camera->layerCullDistances()[23], 0.0f);                   // Ground: the far clip
    // The widened frustum follows the main camera's switch (off in the menu).
    auto* culling = camera->GetComponent<Rendering::CustomizeFrustumCulling>();
    ASSERT_NE(culling, nullptr);
    EXPECT_EQ(camera->hasCullingMatrixOverride(), culling->enabled());

    // The theme's generated lookup grades the camera where the quality allows it.
    auto* grading = camera->GetComponent<Rendering::ColorCorrectionComponent>();
    ASSERT_NE(grading, nullptr);
    ASSERT_NE(grading->lookupTexture, nullptr);
    EXPECT_EQ(grading->lookupTexture->width(), 256);
    EXPECT_EQ(grading->enabled(), high);

    // The skyline draws into its background texture first; the main camera
    // clears depth only, so it shows behind the world once it is on.
    ASSERT_GE(backend.lastList().cameras.size(), 2u);
    const Engine::CameraPass& first = backend.lastList().cameras.front();
    ASSERT_NE(first.target, nullptr);
    EXPECT_EQ(first.target->name(), "GameBackgroundTexture");
    EXPECT_GT(first.drawCount, 3); // the background and the ring pieces in view
    EXPECT_EQ(Engine::Shader::GetGlobalTexture(Engine::Shader::PropertyToID("_BackgroundTexture")), first.target);
    EXPECT_EQ(camera->clearFlags(), Engine::CameraClearFlags::Depth);
    // The world camera is off in the menu: the menu camera draws the world,
    // wearing the world camera's look.
    ASSERT_NE(host->menuCamera(), nullptr);
    Engine::Camera* menu = host->menuCamera()->GetComponent<Engine::Camera>();
    ASSERT_NE(menu, nullptr);
    const Engine::CameraPass* menuPass = nullptr;
    for (const Engine::CameraPass& pass : backend.lastList().cameras) {
        EXPECT_NE(pass.cameraId, camera->instanceId()) << "the world camera draws in the menu";
        if (pass.cameraId == menu->instanceId()) menuPass = &pass;
    }
    ASSERT_NE(menuPass, nullptr);
    EXPECT_GT(menuPass->drawCount, 10) << "the intro chunk is in view";
    EXPECT_EQ(menuPass->clearFlags, Engine::CameraClearFlags::Depth) << "the skyline shows behind";
    EXPECT_EQ(menuPass->backgroundColor, camera->backgroundColor());
    EXPECT_FLOAT_EQ(menuPass->farClipPlane, high ? 250.0f : 160.0f);
    EXPECT_EQ(menu->layerCullDistances(), camera->layerCullDistances());
    EXPECT_TRUE(menu->hasCullingMatrixOverride());
    EXPECT_EQ(menu->cullingMatrix(), Rendering::CustomizeFrustumCulling::WidenedCullingMatrix(*menu));
    auto* menuGrading = menu->GetComponent<Rendering::ColorCorrectionComponent>();
    ASSERT_NE(menuGrading, nullptr);
    EXPECT_EQ(menuGrading->lookupTexture, grading->lookupTexture);
    EXPECT_EQ(menuGrading->blendTexture, grading->blendTexture);
    EXPECT_FLOAT_EQ(menuGrading->blendAmount, grading->blendAmount);
    EXPECT_EQ(menuPass->grading, high ? menuGrading : nullptr);

    // A quality change in the menu reaches the menu's look at its next frame.
    Service::Get<App::Device::QualityService>()->setHighQualityGraphics(!high);
    harness.Step(1);
    EXPECT_FLOAT_EQ(menu->farClipPlane(), high ? 160.0f : 250.0f);
    EXPECT_EQ(menu->layerCullDistances()[24], high ? 140.0f : 220.0f);
    EXPECT_EQ(menuGrading->enabled(), !high);
}

} // namespace
} // namespace Vellgate::Tests
