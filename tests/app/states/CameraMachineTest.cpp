/*
 * Runs the camera host against fakes and hand-raised run events, and checks what reaches the
 * components and transforms it controls. Providers are registered on the host's type before a host
 * is added to a scene object, its parts are set next, and Init comes last; the fixtures'
 * destructors clear the type again. The first fixture supplies just a game controller and a
 * skyline, for camera switching, the height clamp, world resets and root scaling. The second adds
 * quality, default camera data and the two selectors, whose active provider decides the current
 * theme and transform. The lookup in the default camera data is also tested without a host.
 */
#include "../../run/level/NoRun.h"
#include "RunStateFixture.h"
#include "app/device/CustomQualitySettingsData.h"
#include "app/device/IQualityOnlineSettings.h"
#include "app/device/IQualityPreferences.h"
#include "app/device/QualityService.h"
#include "core/camera/CameraTransformData.h"
#include "core/values/DataObjectSelector.h"
#include "engine/render/Camera.h"
#include "level/chunks/LevelChunk.h"
#include "rendering/CustomizeFrustumCulling.h"
#include "rendering/SkylineSetup.h"
#include "rendering/TrailVFX.h"
#include "run/camera/CameraDeathState.h"
#include "run/camera/CameraIdleState.h"
#include "run/camera/CameraThemeData.h"
#include "run/camera/DefaultCameraData.h"
#include "run/camera/DefaultCameraDataProvider.h"
#include "ui/presentation/TransformSetup.h"

#include <optional>

namespace Vellgate::Tests {
namespace {

using App::States::CameraMachineBehaviour;
namespace Camera = Vellgate::Run::Camera;

// Run events raised by hand, as the run state would.
struct Events : Vellgate::Run::IRunEvents {
    // Tests publish on these fields and listeners subscribe through the views below. Nothing
    // enforces an order among the events, so a test raises just the ones it needs, in the order a
    // run would.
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

// The host with two providers and no camera data, already initialised when a test body starts.
// What the host should pick up in Init has to be set in the constructor.
class CameraMachineTest : public ::testing::Test {
protected:
    CameraMachineTest() {
        controller = std::make_shared<FakeGameController>();
        Engine::SceneObject* skylineObject = Engine::SceneObject::Create("Skyline");
        // The scene object owns the component, so the shared pointer gets a deleter that does
        // nothing; a normal one would delete the component a second time.
        skyline = std::shared_ptr<Rendering::SkylineSetup>(skylineObject->AddComponent<Rendering::SkylineSetup>(),
                                                           [](Rendering::SkylineSetup*) {});
        parallax = skylineObject->AddComponent<Rendering::TrailVFX>();
        skyline->setParallaxCamera(parallax);
        CameraMachineBehaviour::InitializeType([this] { return controller; }, [this] { return skyline; });
        Engine::SceneObject* object = Engine::SceneObject::Create("Camera");
        // The host takes its cameras as Rendering::VFX, so a TrailVFX can stand in for one. The
        // tests read nothing but its enabled flag.
        mainCamera = object->AddComponent<Rendering::TrailVFX>();
        culling = object->AddComponent<Rendering::CustomizeFrustumCulling>();
        host = object->AddComponent<CameraMachineBehaviour>();
        // The container is a child of the camera's object, apart from the root: the clamp and the
        // world reset move the container, while root scaling acts on the host's own transform.
        container = Engine::SceneObject::Create("Container", object->transform())->transform();
        host->setMainCamera(mainCamera);
        host->setCustomFrustumCulling(culling);
        host->setCameraContainer(container);
        // With the chunk at height 10 in the clamp test, this offset puts the limit at 12.
        host->setClampedHeightOffsetInUnderground(2.0f);
        host->Init();
    }
    // The providers are kept on the type, not on the host, and their lambdas capture this fixture.
    // Left in place, they would reach into a destroyed fixture from the next test.
    ~CameraMachineTest() override { CameraMachineBehaviour::ResetTypeForTests(); }

    // Declared first, so it is built before and destroyed after the members that refer to objects
    // in its scene.
    Engine::Runtime runtime;
    std::shared_ptr<FakeGameController> controller;
    std::shared_ptr<Rendering::SkylineSetup> skyline;
    // These raw pointers own nothing: the components and the transform belong to their scene
    // objects.
    Rendering::VFX* parallax = nullptr;
    Rendering::VFX* mainCamera = nullptr;
    Rendering::CustomizeFrustumCulling* culling = nullptr;
    CameraMachineBehaviour* host = nullptr;
    Engine::Transform* container = nullptr;
};

TEST_F(CameraMachineTest, InitDisablesTheMainCameraAndStartsInIdleWithTheTable) {
    // No one has wished the camera on yet, so Init leaves it off, although a new component starts
    // out enabled.
    EXPECT_FALSE(mainCamera->enabled());
    EXPECT_EQ(host->machine().currentState(), host->machine().GetState<Camera::CameraIdleState>());
    // The whole table is pinned as text, so adding, removing or reordering a transition shows
    // here. Both death states lead back to idle or to a run but not to each other, and the drone
    // state leads only to idle.
    EXPECT_EQ(host->machine().DescribeTransitions(),
              "CameraIdleState\n--> CameraRunState\n\n"
              "CameraRunState\n--> CameraIdleState\n--> CameraDeathState\n--> CameraFallingDeathState\n"
              "--> CameraGetawayDroneState\n\n"
              "CameraDeathState\n--> CameraIdleState\n--> CameraRunState\n\n"
              "CameraFallingDeathState\n--> CameraIdleState\n--> CameraRunState\n\n"
              "CameraGetawayDroneState\n--> CameraIdleState\n\n");
    // The fixture has already called Init, and a second call must throw rather than build the
    // machine again.
    EXPECT_THROW(host->Init(), Engine::InvalidOperationError);
}

// The wishes and the override are kept apart: while an override is set it decides for both
// cameras, and a wish made meanwhile is stored and applies once the override is cleared.
TEST_F(CameraMachineTest, OverrideHoldsBothCamerasWhileWishesChangeUnderneath) {
    struct Step {
        const char* what;
        std::function<void(CameraMachineBehaviour&)> act;
        // The states expected after the step. The steps build on one another, so their order is
        // part of the test.
        bool main, parallaxOn;
    };
    // The stored wishes (main, parallax) go from on, on to on, off under the first override, which
    // is what clearing it shows. The second override forces both on while main is wished off, so
    // clearing that one leaves both off.
    const std::vector<Step> steps = {
        {"wish both on",
         [](auto& h) {
             h.SetMainCameraActive(true);
             h.SetParallaxCameraActive(true);
         },
         true, true},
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
        // Frustum culling is switched together with the main camera, so it shares the same
        // expectation.
        EXPECT_EQ(culling->enabled(), s.main) << s.what;
        EXPECT_EQ(parallax->enabled(), s.parallaxOn) << s.what;
    }
}

TEST_F(CameraMachineTest, HeightClampFollowsWorldOverrideAndRunEnd) {
    Events events;
    controller->Hook(&events); // hooked after Init: through eventsHooked
    FakeLevel level;
    Engine::SceneObject* chunkObject = Engine::SceneObject::Create("Chunk");
    // The clamp limit is measured from this chunk: height 10 plus the offset of 2 gives 12.
    chunkObject->transform()->setPosition(Engine::Vector3(0.0f, 10.0f, 0.0f));
    // The node is Underground throughout, yet the first step expects no clamp: the host goes by
    // the world last entered, not by the node's own world.
    level.node = std::make_unique<Vellgate::Level::Generation::LevelTreeNode>(
        chunkObject->AddComponent<Vellgate::Level::LevelChunk>(), Vellgate::Level::LevelWorld::Underground,
        Vellgate::Level::Generation::LevelTreeNode::TransitionDistances{}, Vellgate::Level::LevelZone::Zone1,
        Vellgate::Level::LevelZoneSection::Middle, 0.0f, 0.0f, nullptr);
    RunnerTest::NoRun run;
    // The level is attached before the run is published, because the host reaches the level's
    // events through the run.
    run.levelOf = &level;

    struct Step {
        const char* what;
        std::function<void()> act;
        // startY is where the container is put before the frame, expectedY where the frame must
        // leave it.
        float startY, expectedY;
    };
    // State carries over from step to step. The step below the limit has no action of its own and
    // relies on the clamp the Underground step turned on: 5 is under 12, so it stays, which shows
    // a ceiling and not a fixed height.
    const std::vector<Step> steps = {
        {"main world: no clamp",
         [&] {
             events.started.Publish(run);
             level.worldEnter.Publish(Level::LevelWorld::Main);
         },
         20.0f, 20.0f},
        {"underground clamps to chunk + offset", [&] { level.worldEnter.Publish(Level::LevelWorld::Underground); },
         20.0f, 12.0f},
        {"below the limit stays", [] {}, 5.0f, 5.0f},
        {"override false lifts it underground", [&] { host->SetClampCameraOverride(false); }, 20.0f, 20.0f},
        {"override true clamps in any world",
         [&] {
             // Leaving Underground first means the clamp to 12 must come from the override and not
             // from the world.
             level.worldEnter.Publish(Level::LevelWorld::Rooftops);
             host->SetClampCameraOverride(true);
         },
         20.0f, 12.0f},
        {"run end clears both", [&] { events.ended.Publish(run); }, 20.0f, 20.0f},
        {"after the end the old level's worlds are ignored",
         [&] { level.worldEnter.Publish(Level::LevelWorld::Underground); }, 20.0f, 20.0f},
    };
    for (const Step& s : steps) {
        s.act();
        // The height is set anew for each step, since the frame before may have clamped it.
        container->setPosition(Engine::Vector3(0.0f, s.startY, 0.0f));
        // The clamp is applied while the frame runs, not when an event arrives, so each step needs
        // a frame before the check.
        runtime.RunFrame();
        EXPECT_FLOAT_EQ(container->position().y, s.expectedY) << s.what;
    }
}

// Only the created event is raised, never the started one, so the host must follow a run's level
// from its creation on.
TEST_F(CameraMachineTest, WorldResetMovesTheContainerAndCreatedRunsAreFollowed) {
    Events events;
    controller->Hook(&events);
    FakeLevel level;
    RunnerTest::NoRun run;
    run.levelOf = &level;
    events.created.Publish(run);
    container->setPosition(Engine::Vector3(1.0f, 2.0f, 300.0f));
    // The offset is added to the container's position: 300 - 250 = 50. Without it the container
    // would stay behind when the world is moved back. No frame runs before the check, so the move
    // happens inside the event.
    level.worldReset.Publish(Engine::Vector3(0.0f, 0.0f, -250.0f));
    EXPECT_FLOAT_EQ(container->position().z, 50.0f);
}

TEST_F(CameraMachineTest, TimedRootScaleIsClampedStoppedByANewChangeAndEndsOnTarget) {
    runtime.RunFrame(); // the host has started and ticks
    // A curve that overshoots to 2 at the end: clamped to 1.
    Engine::AnimationCurve overshoot = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    // The curve rises from 0 to 2 over its length. Four frames are about 0.067 s of the 0.1 s,
    // where it gives about 1.33; unclamped, scaling from 1 to 3 would stand at about 3.67.
    host->SetRootScale(Engine::Vector3(3.0f), 0.1f, overshoot);
    EXPECT_TRUE(host->isRootScaling());
    runtime.RunFrames(4); // 1/60 s each: past the half-way point k is clamped
    EXPECT_FLOAT_EQ(host->transform()->localScale().x, 3.0f);
    // Fourteen frames in all are about 0.23 s, well past the 0.1 s, so the change must have ended
    // by itself and on the target.
    runtime.RunFrames(10);
    EXPECT_FALSE(host->isRootScaling());
    EXPECT_EQ(host->transform()->localScale(), Engine::Vector3(3.0f));

    host->SetRootScale(Engine::Vector3(1.0f), 1.0f, Engine::AnimationCurve::Linear(0, 0, 1, 1));
    host->SetRootScale(Engine::Vector3(5.0f)); // stops the timed change
    EXPECT_FALSE(host->isRootScaling());
    // If the replaced one-second change were still ticking, these frames would pull the scale away
    // from 5.
    runtime.RunFrames(5);
    EXPECT_EQ(host->transform()->localScale(), Engine::Vector3(5.0f));
    // A duration of zero applies the target at once, without a frame and without needing a usable
    // curve.
    host->SetRootScale(Engine::Vector3(2.0f), 0.0f, Engine::AnimationCurve());
    EXPECT_EQ(host->transform()->localScale(), Engine::Vector3(2.0f));
}

// Default camera data with its own assets: per list, one theme and one
// transform per zone entry given.
struct CameraAssets {
    // Each asset has its own name so that a failed check can print which one was returned.
    Camera::CameraThemeData fallbackTheme{"fallback theme"}, main1{"main 1"}, main2{"main 2"}, roof1{"roof 1"},
        roof2{"roof 2"}, roof3{"roof 3"}, under1{"under 1"}, mega1{"mega 1"};
    Camera::CameraTransformData fallbackTransform{"fallback transform"}, mainT1{"main t1"}, roofT1{"roof t1"};
    Camera::DefaultCameraData data;
    // data points at members of the same object, so a CameraAssets must stay where it was built: a
    // copy's data would still point into the original.
    CameraAssets() {
        data._fallbackThemeData = &fallbackTheme;
        data._fallbackTransformData = &fallbackTransform;
        // The lists differ in length on purpose: two themes for main and three for the rooftops,
        // so the same zone can be inside one list and past the end of the other.
        data._mainThemeData = {&main1, &main2};
        data._rooftopThemeData = {&roof1, &roof2, &roof3};
        // The null second entry is a gap inside the list, which must lead to the fallback just as
        // a zone past the end does.
        data._undergroundThemeData = {&under1, nullptr};
        data._megacorpHQThemeData = {&mega1};
        // Transforms are given for main and rooftops only, one each; the other worlds' lists stay
        // empty.
        data._mainTransformData = {&mainT1};
        data._rooftopTransformData = {&roofT1};
    }
};

// A zone picks the entry one below its number, so Zone3 on the rooftops takes index 2, roof 3. An
// index past the list, a null entry, or a zone that is not exactly one zone gives the fallback.
TEST(DefaultCameraDataTest, WorldPicksTheListZonePicksTheEntryElseFallback) {
    using Level::LevelWorld;
    using Level::LevelZone;
    CameraAssets a;
    struct Case {
        LevelWorld world;
        LevelZone zone;
        const Camera::CameraThemeData* theme;
    };
    // A combined world counts as no named world, so Main with Rooftops reads the main lists. A
    // combined zone is treated differently: it gives the fallback even though both of its zones
    // have entries.
    const Case cases[] = {
        {LevelWorld::Rooftops, LevelZone::Zone3, &a.roof3},
        {LevelWorld::Main, LevelZone::Zone2, &a.main2},
        {LevelWorld::Main, LevelZone::Zone3, &a.fallbackTheme}, // past the list
        {LevelWorld::None, LevelZone::Zone1, &a.main1},         // not a named world: main lists
        {LevelWorld::Main | LevelWorld::Rooftops, LevelZone::Zone2, &a.main2},
        {LevelWorld::Underground, LevelZone::Zone2, &a.fallbackTheme}, // missing entry
        {LevelWorld::MegacorpHQ, LevelZone::Zone1, &a.mega1},
        {LevelWorld::Rooftops, LevelZone::None, &a.fallbackTheme}, // not a single zone
        {LevelWorld::Rooftops, LevelZone::Zone1 | LevelZone::Zone2, &a.fallbackTheme},
    };
    for (const Case& c : cases) {
        // Results are compared by address, so the very asset in the list must come back, not an
        // equal one.
        const Camera::CameraThemeData* got = a.data.GetThemeData(c.world, c.zone);
        EXPECT_EQ(got, c.theme) << static_cast<int>(c.world) << "/" << static_cast<int>(c.zone) << ": "
                                << (got ? got->name : "null");
    }
    EXPECT_EQ(a.data.GetTransformData(LevelWorld::Rooftops, LevelZone::Zone1), &a.roofT1);
    // Zone1 has an Underground theme but no transform, so themes and transforms fall back
    // independently of each other.
    EXPECT_EQ(a.data.GetTransformData(LevelWorld::Underground, LevelZone::Zone1), &a.fallbackTransform);
    // Zones can be combined with |, so the index has to be worked out from a single zone: Zone1
    // gives 0 and Zone8 gives 7.
    EXPECT_EQ(Camera::DefaultCameraData::GetLevelZoneIndex(LevelZone::Zone8), 7);
}

// Overrides nothing and leaves the kill switch off, so the quality in these tests rests on the
// preferences alone.
class FakeQualityOnlineSettings : public App::Device::IQualityOnlineSettings {
public:
    std::optional<bool> highQualityGraphicsDefaultOverride() const override { return std::nullopt; }
    std::optional<int> lowQualityDPITargetOverride() const override { return std::nullopt; }
    std::optional<float> fpsThresholdOverride() const override { return std::nullopt; }
    bool killSwitch() const override { return false; }
    Engine::EventView<> downloaded() override { return _downloaded.view(); }

private:
    Engine::Event<> _downloaded;
};

class FakeQualityPreferences : public App::Device::IQualityPreferences {
public:
    std::optional<bool> highQualityGraphics() const override { return high; }
    void setHighQualityGraphics(std::optional<bool> value) override { high = value; }
    std::optional<bool> highFrameRate() const override { return frameRate; }
    void setHighFrameRate(std::optional<bool> value) override { frameRate = value; }
    std::optional<bool> benchmarkResult() const override { return benchmark; }
    void setBenchmarkResult(std::optional<bool> value) override { benchmark = value; }
    // High quality starts out chosen, which is why the first check after Init expects the high
    // settings. The other two start unset, as for a player who has never had them stored.
    std::optional<bool> high = true, frameRate, benchmark;
};

// The host over all six providers: quality, default camera data, the game
// controller, both selectors and the skyline.
class CameraMachineDataTest : public ::testing::Test {
protected:
    // Unlike the fixture above, this one stops short of Init: each test calls it, and can still
    // change data or components before.
    CameraMachineDataTest() {
        // The two settings differ in both values, so a switch of quality is visible in the
        // distance and in the colour correction alike.
        qualityData._highQualitySettings._renderDistance = 300.0f;
        qualityData._highQualitySettings._colorCorrection = true;
        qualityData._lowQualitySettings._renderDistance = 120.0f;
        qualityData._lowQualitySettings._colorCorrection = false;
        quality = std::make_shared<App::Device::QualityService>(online, preferences, qualityData);
        // Here the events are hooked before Init, so the host finds them already there; the other
        // fixture covers hooking them later.
        controller->Hook(&events);
        // The data is a member of this fixture, so the shared pointer handed to the host must not
        // delete it.
        auto data = std::shared_ptr<Camera::DefaultCameraData>(&assets.data, [](Camera::DefaultCameraData*) {});
        // The providers are told apart by position: quality, camera data, controller, theme
        // selector, transform selector, skyline. The skyline's is null, so the host also has to
        // work without one.
        CameraMachineBehaviour::InitializeType([this] { return quality; }, [data] { return data; },
                                               [this] { return controller; }, [this] { return themes; },
                                               [this] { return transforms; }, nullptr);
        Engine::SceneObject* object = Engine::SceneObject::Create("Camera");
        mainCamera = object->AddComponent<Rendering::TrailVFX>();
        engineCamera = object->AddComponent<Engine::Camera>();
        colorCorrection = object->AddComponent<Rendering::TrailVFX>();
        // Switched off beforehand, so finding it on after Init shows that the quality settings
        // turned it on.
        colorCorrection->setEnabled(false);
        host = object->AddComponent<CameraMachineBehaviour>();
        host->setMainCamera(mainCamera);
        host->setColorCorrectionComponent(colorCorrection);
    }
    ~CameraMachineDataTest() override { CameraMachineBehaviour::ResetTypeForTests(); }

    Engine::Runtime runtime;
    // The service is built on these three, so they are declared before it and destroyed after it.
    FakeQualityOnlineSettings online;
    FakeQualityPreferences preferences;
    App::Device::CustomQualitySettingsData qualityData;
    std::shared_ptr<App::Device::QualityService> quality;
    CameraAssets assets;
    Events events;
    std::shared_ptr<FakeGameController> controller = std::make_shared<FakeGameController>();
    std::shared_ptr<Core::Values::DataObjectSelector<const Camera::CameraThemeData*>> themes =
        std::make_shared<Core::Values::DataObjectSelector<const Camera::CameraThemeData*>>();
    std::shared_ptr<Core::Values::DataObjectSelector<const Camera::CameraTransformData*>> transforms =
        std::make_shared<Core::Values::DataObjectSelector<const Camera::CameraTransformData*>>();
    Rendering::VFX* mainCamera = nullptr;
    Engine::Camera* engineCamera = nullptr;
    Rendering::VFX* colorCorrection = nullptr;
    CameraMachineBehaviour* host = nullptr;
};

// Covers the three moments at which quality counts: Init, a saved change and a change made without
// saving. Each must reach the host at once, with no frame in between.
TEST_F(CameraMachineDataTest, QualityDecidesRenderDistanceAndColorCorrectionAtInitAndOnEveryChange) {
    host->Init();
    EXPECT_FLOAT_EQ(host->currentRenderDistance(), 300.0f);
    // No setter hands this camera to the host; it is the Engine::Camera on the host's own object,
    // and its far plane takes the render distance.
    EXPECT_FLOAT_EQ(engineCamera->farClipPlane(), 300.0f);
    EXPECT_TRUE(host->colorCorrectionEnabled());

    quality->setHighQualityGraphics(false);
    EXPECT_FLOAT_EQ(host->currentRenderDistance(), 120.0f);
    EXPECT_FALSE(host->colorCorrectionEnabled());

    // Not saving affects the stored preference only: the change is still announced, so the host
    // goes back to 300.
    quality->SetHighQualityGraphicsWithoutSaving(true);
    EXPECT_FLOAT_EQ(host->currentRenderDistance(), 300.0f);
    EXPECT_TRUE(colorCorrection->enabled());

    // A destroyed host no longer follows the quality.
    Engine::SceneObject::Destroy(host);
    // The destroy is deferred to the frame, which must run before the quality changes again.
    runtime.RunFrame();
    quality->setHighQualityGraphics(false);
    // A host still subscribed would have set 120. The check reads the camera because only the host
    // component was destroyed, not the object it sat on.
    EXPECT_FLOAT_EQ(engineCamera->farClipPlane(), 300.0f);
}

TEST_F(CameraMachineDataTest, DefaultProviderServesBothSelectorsAndFollowsTheRunsWorldAndZone) {
    host->Init();
    Camera::DefaultCameraDataProvider* provider = host->defaultCameraDataProvider();
    ASSERT_NE(provider, nullptr);
    ASSERT_EQ(themes->activeDataProvider(), &provider->themeProvider());
    // The idle camera holds the transform override; the default serves under it.
    ASSERT_EQ(transforms->activeDataProvider(), host->machine().GetState<Camera::CameraIdleState>());
    // References to live values: they are read again after each event below, without asking the
    // selector or the provider anew.
    const auto& theme = themes->activeDataProvider()->dataObject();
    const auto& transform = provider->transformProvider().dataObject();
    // Before any run the provider serves the first main entries, as it does again after a reset.
    EXPECT_EQ(theme.value(), &assets.main1);
    EXPECT_EQ(transform.value(), &assets.mainT1);

    std::vector<std::string> seen;
    // Records changes of the theme only; the subscription lasts as long as sub does.
    auto sub = theme.onChanged().Subscribe([&](const Camera::CameraThemeData* t) { seen.push_back(t->name); });
    FakeLevel level;
    RunnerTest::NoRun run;
    run.levelOf = &level;
    // The run has to start first, since the world and zone events are heard through its level.
    events.started.Publish(run);
    level.worldEnter.Publish(Level::LevelWorld::Rooftops);
    EXPECT_EQ(transform.value(), &assets.roofT1);
    // Zone3 has a rooftop theme but lies past the single rooftop transform, so the theme becomes
    // roof 3 while the transform falls back.
    level.zoneEnter.Publish(Level::LevelZone::Zone3);
    EXPECT_EQ(transform.value(), &assets.fallbackTransform);
    // For the theme, Zone4 is the first zone past the three rooftop entries, which gives the last
    // name in seen.
    level.zoneEnter.Publish(Level::LevelZone::Zone4); // fallback again: nothing raised
    events.ended.Publish(run);
    level.worldEnter.Publish(Level::LevelWorld::Underground); // after the run: ignored
    EXPECT_EQ(seen, (std::vector<std::string>{"roof 1", "roof 3", "fallback theme"}));

    // The end of the run does not restore the defaults, or seen would hold a fourth name; it takes
    // this call to get back to main 1.
    provider->ResetWorldAndZone();
    EXPECT_EQ(theme.value(), &assets.main1);
}

// The intro chunk's menu look, through the host: the intro theme holds
// the theme selector's override until the chunk lets go.
TEST_F(CameraMachineDataTest, TheIntroThemeHoldsTheThemeOverrideWhileTheIntroChunkAsks) {
    host->Init();
    // The intro chunk knows the host only through this interface, so the test calls it the same
    // way.
    Vellgate::Level::IIntroCameraRig& rig = *host;
    rig.SetIntroThemeOverride(true); // no intro theme in the data: nothing
    EXPECT_EQ(themes->activeDataProvider(), &host->defaultCameraDataProvider()->themeProvider());
    Camera::CameraThemeData intro{"intro"};
    // The theme is added after Init and still takes effect, so the data is read when the override
    // is asked for.
    assets.data._introThemeData = &intro;
    rig.SetIntroThemeOverride(true);
    ASSERT_NE(themes->activeDataProvider(), nullptr);
    EXPECT_EQ(themes->activeDataProvider()->dataObject().value(), &intro);
    // Letting go hands the selector back to the default provider, which still serves main 1.
    rig.SetIntroThemeOverride(false);
    EXPECT_EQ(themes->activeDataProvider()->dataObject().value(), &assets.main1);
}

TEST_F(CameraMachineDataTest, ResetTransformRestoresTheRestPlacement) {
    host->Init();
    UI::Presentation::TransformSetup rest;
    rest.position = Engine::Vector3(0.0f, 1.5f, -4.0f);
    rest.rotation = Engine::Vector3(10.0f, 0.0f, 0.0f);
    rest.scale = Engine::Vector3(2.0f);
    host->setDefaultTransformSetup(rest);
    // Scale and position are moved away from the rest values first, so the checks below can pass
    // only if ResetTransform puts them back.
    host->SetRootScale(Engine::Vector3(5.0f));
    host->transform()->setLocalPosition(Engine::Vector3(9.0f));
    host->ResetTransform();
    EXPECT_EQ(host->transform()->localPosition(), rest.position);
    EXPECT_EQ(host->transform()->localScale(), rest.scale);
    // The angle is compared with a tolerance because reading a rotation back as Euler angles can
    // round it.
    EXPECT_NEAR(host->transform()->localEulerAngles().x, 10.0f, 1e-3f);
}

} // namespace
} // namespace Vellgate::Tests
