#include "RunStateFixture.h"

#include "level/LevelChunk.h"
#include "rendering/CustomizeFrustumCulling.h"
#include "rendering/SkylineSetup.h"
#include "run/camera/CameraDeathState.h"
#include "run/camera/CameraIdleState.h"

#include <optional>

namespace Vellgate::Tests {
namespace {

using App::States::CameraMachineBehaviour;
namespace Camera = Vellgate::Run::Camera;

class CameraMachineTest : public ::testing::Test {
protected:
    CameraMachineTest() {
        controller = std::make_shared<FakeGameController>();
        Engine::SceneObject* skylineObject = Engine::SceneObject::Create("Skyline");
        skyline = std::shared_ptr<Rendering::SkylineSetup>(
            skylineObject->AddComponent<Rendering::SkylineSetup>(), [](Rendering::SkylineSetup*) {});
        parallax = skylineObject->AddComponent<Rendering::VFX>();
        skyline->setParallaxCamera(parallax);
        CameraMachineBehaviour::InitializeType([this] { return controller; }, [this] { return skyline; });
        Engine::SceneObject* object = Engine::SceneObject::Create("Camera");
        mainCamera = object->AddComponent<Rendering::VFX>();
        culling = object->AddComponent<Rendering::CustomizeFrustumCulling>();
        host = object->AddComponent<CameraMachineBehaviour>();
        container = Engine::SceneObject::Create("Container", object->transform())->transform();
        host->setMainCamera(mainCamera);
        host->setCustomFrustumCulling(culling);
        host->setCameraContainer(container);
        host->setClampedHeightOffsetInUnderground(2.0f);
        host->Init();
    }
    ~CameraMachineTest() override { CameraMachineBehaviour::ResetTypeForTests(); }

    // Run events raised by hand, as the run state would.
    struct Events : Vellgate::Run::IRunEvents {
        Engine::Event<IRun&> creating, created, started, ended;
        Engine::Event<> paused, resumed, completed;
        Engine::EventView<IRun&> creatingRun() override { return creating.view(); }
        Engine::EventView<IRun&> runCreated() override { return created.view(); }
        Engine::EventView<IRun&> runStarted() override { return started.view(); }
        Engine::EventView<> runPaused() override { return paused.view(); }
        Engine::EventView<> runResumed() override { return resumed.view(); }
        Engine::EventView<> runCompleted() override { return completed.view(); }
        Engine::EventView<IRun&> runEnded() override { return ended.view(); }
    };
    struct StubRun : IRun {
        Vellgate::Run::GameMode* gameMode() const override { return nullptr; }
        Vellgate::Run::Level::ILevel* level() const override { return lvl; }
        Vellgate::Run::IRunData* runData() const override { return nullptr; }
        Vellgate::Run::Level::ILevel* lvl = nullptr;
    };

    Engine::Runtime runtime;
    std::shared_ptr<FakeGameController> controller;
    std::shared_ptr<Rendering::SkylineSetup> skyline;
    Rendering::VFX* parallax = nullptr;
    Rendering::VFX* mainCamera = nullptr;
    Rendering::CustomizeFrustumCulling* culling = nullptr;
    CameraMachineBehaviour* host = nullptr;
    Engine::Transform* container = nullptr;
};

TEST_F(CameraMachineTest, InitDisablesTheMainCameraAndStartsInIdleWithTheTable) {
    EXPECT_FALSE(mainCamera->enabled());
    EXPECT_EQ(host->machine().currentState(), host->machine().GetState<Camera::CameraIdleState>());
    EXPECT_EQ(host->machine().DescribeTransitions(),
              "CameraIdleState\n--> CameraRunState\n\n"
              "CameraRunState\n--> CameraIdleState\n--> CameraDeathState\n--> CameraFallingDeathState\n"
              "--> CameraGetawayDroneState\n\n"
              "CameraDeathState\n--> CameraIdleState\n--> CameraRunState\n\n"
              "CameraFallingDeathState\n--> CameraIdleState\n--> CameraRunState\n\n"
              "CameraGetawayDroneState\n--> CameraIdleState\n\n");
    EXPECT_THROW(host->Init(), Engine::InvalidOperationError);
}

TEST_F(CameraMachineTest, OverrideHoldsBothCamerasWhileWishesChangeUnderneath) {
    struct Step {
        const char* what;
        std::function<void(CameraMachineBehaviour&)> act;
        bool main, parallaxOn;
    };
    const std::vector<Step> steps = {
        {"wish both on", [](auto& h) { h.SetMainCameraActive(true); h.SetParallaxCameraActive(true); }, true, true},
        {"override off", [](auto& h) { h.SetGameCamerasActiveOverride(false); }, false, false},
        {"wish main on under override", [](auto& h) { h.SetMainCameraActive(true); }, false, false},
        {"wish parallax off under override", [](auto& h) { h.SetParallaxCameraActive(false); }, false, false},
        {"clear override: wishes apply", [](auto& h) { h.SetGameCamerasActiveOverride(std::nullopt); }, true, false},
        {"override on", [](auto& h) { h.SetGameCamerasActiveOverride(true); }, true, true},
        {"wish main off under override", [](auto& h) { h.SetMainCameraActive(false); }, true, true},
        {"clear override again", [](auto& h) { h.SetGameCamerasActiveOverride(std::nullopt); }, false, false},
    };
    for (const Step& s : steps) {
        s.act(*host);
        EXPECT_EQ(mainCamera->enabled(), s.main) << s.what;
        EXPECT_EQ(culling->enabled(), s.main) << s.what;
        EXPECT_EQ(parallax->enabled(), s.parallaxOn) << s.what;
    }
}

TEST_F(CameraMachineTest, HeightClampFollowsWorldOverrideAndRunEnd) {
    Events events;
    controller->Hook(&events); // hooked after Init: through eventsHooked
    FakeLevel level;
    Engine::SceneObject* chunkObject = Engine::SceneObject::Create("Chunk");
    chunkObject->transform()->setPosition(Engine::Vector3(0.0f, 10.0f, 0.0f));
    level.node.levelChunk = chunkObject->AddComponent<Vellgate::Level::LevelChunk>();
    StubRun run;
    run.lvl = &level;

    struct Step {
        const char* what;
        std::function<void()> act;
        float startY, expectedY;
    };
    const std::vector<Step> steps = {
        {"main world: no clamp", [&] { events.started.Publish(run); level.worldEnter.Publish(Level::LevelWorld::Main); },
         20.0f, 20.0f},
        {"underground clamps to chunk + offset", [&] { level.worldEnter.Publish(Level::LevelWorld::Underground); },
         20.0f, 12.0f},
        {"below the limit stays", [] {}, 5.0f, 5.0f},
        {"override false lifts it underground", [&] { host->SetClampCameraOverride(false); }, 20.0f, 20.0f},
        {"override true clamps in any world",
         [&] { level.worldEnter.Publish(Level::LevelWorld::Rooftops); host->SetClampCameraOverride(true); }, 20.0f,
         12.0f},
        {"run end clears both", [&] { events.ended.Publish(run); }, 20.0f, 20.0f},
        {"after the end the old level's worlds are ignored",
         [&] { level.worldEnter.Publish(Level::LevelWorld::Underground); }, 20.0f, 20.0f},
    };
    for (const Step& s : steps) {
        s.act();
        container->setPosition(Engine::Vector3(0.0f, s.startY, 0.0f));
        runtime.RunFrame();
        EXPECT_FLOAT_EQ(container->position().y, s.expectedY) << s.what;
    }
}

TEST_F(CameraMachineTest, WorldResetMovesTheContainerAndCreatedRunsAreFollowed) {
    Events events;
    controller->Hook(&events);
    FakeLevel level;
    StubRun run;
    run.lvl = &level;
    events.created.Publish(run);
    container->setPosition(Engine::Vector3(1.0f, 2.0f, 300.0f));
    level.worldReset.Publish(Engine::Vector3(0.0f, 0.0f, -250.0f));
    EXPECT_FLOAT_EQ(container->position().z, 50.0f);
}

TEST_F(CameraMachineTest, TimedRootScaleIsClampedStoppedByANewChangeAndEndsOnTarget) {
    runtime.RunFrame(); // the host has started and ticks
    // A curve that overshoots to 2 at the end: clamped to 1.
    Engine::AnimationCurve overshoot = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    host->SetRootScale(Engine::Vector3(3.0f), 0.1f, overshoot);
    EXPECT_TRUE(host->isRootScaling());
    runtime.RunFrames(4); // 1/60 s each: past the half-way point k is clamped
    EXPECT_FLOAT_EQ(host->transform()->localScale().x, 3.0f);
    runtime.RunFrames(10);
    EXPECT_FALSE(host->isRootScaling());
    EXPECT_EQ(host->transform()->localScale(), Engine::Vector3(3.0f));

    host->SetRootScale(Engine::Vector3(1.0f), 1.0f, Engine::AnimationCurve::Linear(0, 0, 1, 1));
    host->SetRootScale(Engine::Vector3(5.0f)); // stops the timed change
    EXPECT_FALSE(host->isRootScaling());
    runtime.RunFrames(5);
    EXPECT_EQ(host->transform()->localScale(), Engine::Vector3(5.0f));
    host->SetRootScale(Engine::Vector3(2.0f), 0.0f, Engine::AnimationCurve());
    EXPECT_EQ(host->transform()->localScale(), Engine::Vector3(2.0f));
}

} // namespace
} // namespace Vellgate::Tests
