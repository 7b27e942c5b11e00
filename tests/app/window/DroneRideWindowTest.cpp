// A drone ride's pickup line as the window draws it: the content's line
// template laid out for a fixed seed around a runner at flight height,
// seen from behind it, at a fixed frame of the pop-in: the near elements
// down, the far ones still dropping, the hovering drones bobbing in their
// static look, against a committed reference (a failing run writes the
// picture it drew beside the build's test output; check it and commit it
// in reference/ to change the look).
#include "../../engine/window/WindowTestSupport.h"
#include "../../interactables/ScriptedPowerupRun.h"
#include "../../interactables/StandInObstacleContext.h"
#include "SourceTree.h"
#include "app/root/GameTypes.h"
#include "core/app/RoutineUtil.h"
#include "core/pools/PoolFactory.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Random.h"
#include "engine/base/VectorUtil.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveType.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "interactables/CoinPickup.h"
#include "interactables/DroneRideDroneObstacle.h"
#include "interactables/DroneRidePickupLine.h"
#include "interactables/MovingObstacleServices.h"
#include "interactables/ObstacleMaterial.h"
#include "rendering/MovingObstacleEffects.h"
#include "rendering/TransformAnimator.h"
#include "rendering/VFX.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Interactables;
using Engine::SceneObject;
using Engine::Vector3;

constexpr int Width = 270;
constexpr int Height = 480;
constexpr int Seed = 5;
constexpr float RideSpeed = 35.0f;
constexpr float FlightHeight = 12.0f;
// Frames at 60 a second before the picture: the pop-in's half-second wait
// and the first few dozen elements' drops.
constexpr int Frames = 75;
// Where the runner has got to along the line: its first drone just ahead.
constexpr float RunnerZ = 26.0f;

Engine::Color PixelAt(const Engine::RgbaImage& image, Vector3 screen) {
    const int x = std::clamp(static_cast<int>(screen.x), 0, Width - 1);
    const int y = std::clamp(static_cast<int>(screen.y), 0, Height - 1);
    const std::size_t at = (static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x)) * 4u;
    return Engine::Color(image.pixels[at] / 255.0f, image.pixels[at + 1] / 255.0f, image.pixels[at + 2] / 255.0f);
}

TEST(DroneRideWindowTest, ASeededLineIsDrawnMidPopInWithItsHoveringDronesBobbing) {
    std::string whyNot;
    std::unique_ptr<Engine::GameWindow> window = OpenOffscreenWindow(Width, Height, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    Engine::Time::Reset();
    Engine::Shader::ResetGlobalsForTests();
    Engine::Random::ResetShared(Seed);
    Engine::Screen::Device device;
    device.width = Width;
    device.height = Height;
    Engine::Screen::Configure(device);
    // The run as the line's drones see it: a runner at flight height, the ride's speed.
    Vellgate::Tests::StandInObstacleContext context;
    context.speed = RideSpeed;
    Vellgate::Rendering::MovingObstacleEffects effects;
    MovingObstacleServices::InitializeType([&context] { return &context; });
    MovingObstacleServices::InitializeEffects([&effects] { return &effects; });
    Vellgate::Rendering::VFX::InitializeType(nullptr); // the lights blink in scaled seconds: no run clock here
    DroneRidePickupLine::ResetChunkTableForTests();
    {
        Engine::Runtime runtime(std::make_unique<Engine::HeadlessClock>(1.0 / 60.0));
        Engine::TweenManager tweens(&runtime.loop());
        Engine::RenderPipeline pipeline(runtime.loop(), &window->backend());
        Engine::TypeRegistry registry;
        Engine::AssetDatabase database(TestSupport::ContentRoot(), &registry);
        Vellgate::App::Root::RegisterGameTypes(registry, database.components());
        auto coins = Vellgate::Core::Pools::PoolFactory::Create<CoinPickup>(
            Vellgate::Core::Pools::PoolData{160, database.LoadTemplate("Interactables/Pickups/Coin")});

        SceneObject* cameraObject = SceneObject::Create("RideCamera");
        cameraObject->transform()->setPosition({0.0f, FlightHeight + 2.5f, RunnerZ - 5.0f});
        cameraObject->transform()->setRotation(Engine::Euler(9.0f, 0.0f, 0.0f));
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->setClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->setBackgroundColor(Engine::Color(0.55f, 0.72f, 0.9f, 1.0f));
        camera->setFarClipPlane(160.0f);
        // The track far below, for depth.
        auto ground = std::make_shared<Engine::Material>("Standard", "Track");
        ground->setColor(Engine::Color(0.42f, 0.42f, 0.45f, 1.0f));
        SceneObject* track = SceneObject::Create("Track");
        track->transform()->setPosition({0.0f, -0.5f, 80.0f});
        track->transform()->setLocalScale({7.0f, 1.0f, 200.0f});
        auto* trackRenderer = track->AddComponent<Engine::MeshRenderer>();
        trackRenderer->setMesh(Engine::Mesh::Primitive(Engine::PrimitiveType::Cube));
        trackRenderer->setSharedMaterial(ground);

        SceneObject* runner = SceneObject::Create("Runner");
        runner->transform()->setPosition({0.0f, FlightHeight, RunnerZ});
        context.runner = runner->transform();
        Vellgate::Tests::ScriptedRun run;
        run.currentSpeed = RideSpeed;
        SceneObject* lineObject = Engine::SceneManager::active()->Instantiate(
            *database.LoadTemplate("Interactables/DroneRide/PickupLine"), nullptr, Vector3{0.0f, FlightHeight, 8.0f},
            Engine::QuaternionIdentity);
        auto* line = lineObject->GetComponent<DroneRidePickupLine>();
        ASSERT_NE(line, nullptr);
        line->SpawnPickups(10.0f * RideSpeed, nullptr, &run, true);
        runtime.RunFrames(Frames);

        const Engine::RgbaImage image{Width, Height, window->backend().ReadPixels()};
        const Engine::ScreenshotResult result = Engine::ScreenshotComparison::Compare(
            image, TestSupport::SourcePath("tests/app/window/reference/drone_ride_line.png"),
            TestSupport::TestOutputFolder(), 2, 0.005);
        EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";

        // The hovering drones down in the picture: mid-bob, in their static
        // look, drawn in that look's blue-green where their bodies are.
        std::vector<DroneRideDroneObstacle*> drones;
        lineObject->GetComponentsInChildren(drones);
        int bobbing = 0, drawn = 0, inStaticLook = 0;
        for (DroneRideDroneObstacle* drone : drones) {
            if (!drone->modelRoot()->sceneObject()->activeInHierarchy()) continue;
            if (drone->isMoving()) continue;
            auto* hover = dynamic_cast<Vellgate::Rendering::TransformAnimator*>(drone->_hoverAnimators.at(0));
            ASSERT_TRUE(hover && hover->enabled());
            const float bob = hover->targets().at(0)->localPosition().y;
            EXPECT_GE(bob, 0.0f);
            EXPECT_LE(bob, hover->_movementTarget.y);
            bobbing += bob > 0.0f && bob < hover->_movementTarget.y;
            EXPECT_EQ(drone->_droneRenderer->sharedMaterial(), drone->_droneStaticMaterial->material());
            const Vector3 screen = camera->WorldToScreenPoint(drone->_droneRenderer->transform()->position());
            if (screen.z <= 0.0f || screen.x < 0 || screen.x >= Width || screen.y < 0 || screen.y >= Height) continue;
            // Only a landed drone, not one still falling through the view.
            if (std::abs(drone->modelRoot()->localPosition().y) > 0.05f) continue;
            ++drawn;
            // A coin nearer the camera may hide it: counted, not asserted each.
            const Engine::Color body = PixelAt(image, screen);
            inStaticLook += body.b > body.r && body.g > body.r && body.b < 0.6f;
        }
        EXPECT_GE(bobbing, 1) << "a hovering drone mid-animation";
        EXPECT_GE(drawn, 1) << "a landed hovering drone in the picture";
        EXPECT_GE(inStaticLook, 1) << "drawn in the static look's blue-green, not the moving one's red";
        line->Despawn();
        coins.reset();
        CoinPickup::setPool(nullptr);
        database.UnloadTemplates();
    }
    Vellgate::Core::Pools::PoolFactory::ResetForTests();
    DroneRidePickupLine::ResetChunkTableForTests();
    MovingObstacleServices::ResetTypeForTests();
    Vellgate::Core::App::RoutineUtil::ResetForTests();
    Engine::Screen::ResetForTests();
    Engine::Time::Reset();
}

} // namespace
