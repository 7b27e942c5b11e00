/*
 * Drives the camera controller, and then the idle, run and death states over it, by hand-made time
 * steps against a fake runner. Placements travel from a source through the selector to the
 * controller: writing a source's value, or changing which source is active, starts a transition
 * that later updates carry on. A transition in progress shows as a non-null desiredSettings, which
 * becomes null when it ends. The state tests share one controller and one selector, so the order
 * of their OnEnter and OnLeave calls decides who holds the camera.
 */
#include "run/camera/CameraController.h"

#include "../FakeRunner.h"
#include "../FakeServices.h"
#include "../RunPowerups.h"
#include "core/camera/CameraTransformData.h"
#include "core/values/DataObjectSelector.h"
#include "core/values/EventVariable.h"
#include "core/values/EventVariableFloat.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "interactables/DoubleJumpPowerup.h"
#include "interactables/PowerupHandler.h"
#include "interactables/SlowFallPowerup.h"
#include "run/camera/CameraDeathState.h"
#include "run/camera/CameraIdleState.h"
#include "run/camera/CameraRunState.h"
#include "run/camera/CameraThemeController.h"
#include "run/level/CurrentRunGameSpeedProvider.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/IGameTime.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace Camera = Vellgate::Run::Camera;
using Camera::CameraController;
using Camera::CameraSettings;
using Camera::CameraTransformData;
using RunTest::FakeRunner;
using Vellgate::Interactables::DoubleJumpPowerup;
using Vellgate::Interactables::PowerupOrigin;
using Vellgate::Interactables::SlowFallPowerup;

using RunTest::ManualGameTime;
using RunTest::SpeedSource;

// A provider of camera placements whose value the test writes.
class PlacementSource : public Vellgate::Core::Values::IDataObjectProvider<const CameraTransformData*> {
public:
    // Hands out the variable itself by reference, so a later setValue reaches whoever listens to
    // it. The value is a bare pointer, and the placement behind it must outlive its use.
    const Vellgate::Core::Values::IEventVariable<const CameraTransformData*>& dataObject() const override {
        return value;
    }
    Vellgate::Core::Values::EventVariable<const CameraTransformData*> value{nullptr};
};

// Switches on the three set flags, so a transition to this placement blends field of view, offset
// and rotation unless a test clears a flag afterwards.
CameraTransformData Placement(float fov, Engine::Vector3 offset, Engine::Vector3 rotation, float duration,
                              bool follow = true) {
    CameraTransformData data;
    data.targetSettings.setFov = data.targetSettings.setOffset = data.targetSettings.setRotation = true;
    data.targetSettings.fov = fov;
    data.targetSettings.offset = offset;
    data.targetSettings.rotation = rotation;
    data.targetSettings.followCharacter = follow;
    data.duration = duration;
    return data;
}

// Provides a camera under a container: the container takes the followed position, while the
// placement's offset is the camera's local position inside it.
class CameraControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        runtime = std::make_unique<Engine::Runtime>();
        runner = std::make_unique<FakeRunner>();
        CameraController::InitializeType([this] { return speed; });
        container = Engine::SceneObject::Create("Container")->transform();
        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Camera");
        cameraObject->transform()->SetParent(container);
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->setFieldOfView(60.0f);
        start = Placement(60.0f, {0, 3, -3}, {20, 0, 0}, 0.0f);
        // The start placement is in the source before the selector gets it and before Make builds
        // the controller, so a new controller finds a placement with duration 0 and stands at it
        // at once.
        defaults.value.setValue(&start);
        selector.SetDefaultDataProvider(&defaults);
    }
    void TearDown() override {
        // The controller goes first, while the runner, the selector and the scene objects it was
        // given still exist. The runtime goes last because the camera and the container belong to
        // it.
        controller.reset();
        runner.reset();
        CameraController::ResetTypeForTests();
        runtime.reset();
    }

    CameraController& Make() {
        controller = std::make_unique<CameraController>(camera, container, &selector);
        return *controller;
    }
    void Steps(int count, float dt) {
        for (int i = 0; i < count; ++i)
            controller->Update(dt, true);
    }

    std::unique_ptr<Engine::Runtime> runtime;
    std::shared_ptr<SpeedSource> speed = std::make_shared<SpeedSource>();
    Engine::Transform* container = nullptr;
    Engine::Camera* camera = nullptr;
    CameraTransformData start;
    PlacementSource defaults;
    Vellgate::Core::Values::DataObjectSelector<const CameraTransformData*> selector;
    std::unique_ptr<CameraController> controller;
    std::unique_ptr<FakeRunner> runner;
};

TEST_F(CameraControllerTest, GameSpeedShortensAdaptingTransitionsBetweenMinAndMax) {
    CameraController& c = Make();
    struct Case {
        float speed, min, max;
        bool adjust;
        float expected;
    };
    // The ratio is the speed held between min and max, divided by min, and the duration is divided
    // by it. Speed 15 with 10 to 20 gives 1.5, so 2 s becomes 1.33 s; speed 35 is held at 20,
    // which gives 2 and leaves 1 s.
    const Case cases[] = {
        {10, 10, 20, true, 2.0f},                                  // at the minimum: the full duration
        {15, 10, 20, true, 2.0f / 1.5f}, {20, 10, 20, true, 1.0f}, // at the maximum: duration · min / max
        {35, 10, 20, true, 1.0f},                                  // above the maximum: the same
        {20, 10, 20, false, 2.0f},                                 // not adapting
        {0, 10, 20, true, 2.0f},                                   // no speed yet: ratio 1
        {12, 0, 20, true, 2.0f},                                   // broken minimum: ratio 1, no division by 0
    };
    for (const Case& k : cases) {
        speed->speed = k.speed;
        speed->min = k.min;
        speed->max = k.max;
        CameraSettings s;
        s.adjustForGameSpeed = k.adjust;
        // The total time is worked out in this call, so the speed source has to be filled in
        // first.
        c.SetDesiredSettings(s, 2.0f);
        EXPECT_FLOAT_EQ(c.totalTransitionTime(), k.expected) << k.speed << " adjust " << k.adjust;
    }
}

TEST_F(CameraControllerTest, ACameraMadeBeforeAnyRunUsesRatioOne) {
    // The real speed source with no run prepared would throw when read.
    CameraController::InitializeType(
        [] { return std::make_shared<Vellgate::Run::Level::CurrentRunGameSpeedProvider>(); });
    // Guards the premise of the test: a run source left over from elsewhere would make the
    // provider readable and the check below meaningless.
    ASSERT_EQ(Vellgate::Run::Level::CurrentRunGameSpeedProvider::source(), nullptr);
    start.duration = 1.5f;
    CameraController& c = Make();
    CameraTransformData next = Placement(70, {0, 2, -2}, {10, 0, 0}, 1.5f);
    defaults.value.setValue(&next);
    EXPECT_FLOAT_EQ(c.totalTransitionTime(), 1.5f);
}

TEST_F(CameraControllerTest, ATransitionBlendsOnlyTheValuesItsFlagsSet) {
    CameraController& c = Make();
    c.SetFollowTarget(runner.get());
    ASSERT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
    struct Case {
        bool fov, offset, rotation;
    };
    const Case cases[] = {{true, false, false}, {false, true, false}, {false, false, true}, {false, false, false}};
    for (const Case& k : cases) {
        // The target lives for one pass of the loop, so the source has to point back at the start
        // placement before the pass ends. That placement has duration 0, which also gives the next
        // case the same starting values.
        CameraTransformData target = Placement(90, {1, 5, -6}, {40, 0, 0}, 0.1f);
        target.targetSettings.setFov = k.fov;
        target.targetSettings.setOffset = k.offset;
        target.targetSettings.setRotation = k.rotation;
        const CameraSettings before = c.currentSettings();
        const Engine::Vector3 localBefore = camera->transform()->localPosition();
        // At the minimum speed the ratio is 1, so the 0.1 s transition is not shortened and three
        // steps of 0.02 s end inside it. It has to be set before the new placement starts the
        // transition.
        speed->speed = speed->min;
        defaults.value.setValue(&target);
        Steps(3, 0.02f); // mid-transition
        auto check = [&](const char* when) {
            SCOPED_TRACE(when);
            if (!k.fov) {
                EXPECT_FLOAT_EQ(c.currentSettings().fov, before.fov);
            }
            if (!k.offset) {
                EXPECT_EQ(c.currentSettings().offset, before.offset);
                EXPECT_EQ(camera->transform()->localPosition(), localBefore);
            }
            if (!k.rotation) {
                EXPECT_EQ(c.currentSettings().rotation, before.rotation);
            }
        };
        check("during");
        // This holds for the case with no flags too: a transition that blends nothing still runs
        // for its full duration.
        EXPECT_NE(c.desiredSettings(), nullptr);
        // Brings the total to 0.16 s, past the 0.1 s duration, so the transition must have ended
        // on its exact target values.
        Steps(5, 0.02f);
        EXPECT_EQ(c.desiredSettings(), nullptr);
        check("after");
        if (k.fov) {
            EXPECT_FLOAT_EQ(camera->fieldOfView(), 90.0f);
        }
        if (k.offset) {
            EXPECT_EQ(camera->transform()->localPosition(), Engine::Vector3(1, 5, -6));
        }
        if (k.rotation) {
            EXPECT_NEAR(c.currentSettings().rotation.x, 40.0f, 1e-4f);
        }
        // Back to the start placement at once for the next case.
        defaults.value.setValue(&start);
    }
}

TEST_F(CameraControllerTest, StoppingToFollowGlidesOnByTheLastStepSlowingSquared) {
    CameraController& c = Make();
    c.SetFollowTarget(runner.get());
    // Three equal steps of 0.5 leave the container at z 1.5 and the last move at 0.5, which are
    // the two numbers the glide starts from.
    for (int i = 1; i <= 3; ++i) {
        runner->Place({2, 0, 0.5f * static_cast<float>(i)});
        c.Update(0.1f, true);
    }
    ASSERT_FLOAT_EQ(c.lastMoveZ(), 0.5f);
    CameraTransformData still = Placement(60, {0, 3, -3}, {20, 0, 0}, 1.0f, false);
    defaults.value.setValue(&still);
    // The follow flag is not blended: it switches as the transition starts, even though this one
    // lasts 1 s.
    EXPECT_FALSE(c.currentSettings().followCharacter); // at once
    float glide = 0.0f;
    for (int i = 1; i <= 10; ++i) {
        runner->Place({2, 0, 10.0f + static_cast<float>(i)}); // no longer read
        c.Update(0.1f, true);
        const float p = 0.1f * static_cast<float>(i);
        // Each step adds the last move times the square of what remains of the transition. The
        // first adds 0.5 · 0.81 = 0.405 and the tenth adds nothing; the sum is 1.425, so the
        // container comes to rest near z 2.925.
        glide += 0.5f * (1.0f - p) * (1.0f - p);
        EXPECT_NEAR(c.dynamicZ(), glide, 1e-5f) << "step " << i;
        EXPECT_NEAR(container->position().z, 1.5f + glide, 1e-4f);
    }
    EXPECT_EQ(c.desiredSettings(), nullptr);
    c.Update(0.1f, true); // the glide stays until the next transition
    EXPECT_NEAR(c.dynamicZ(), glide, 1e-5f);
}

TEST_F(CameraControllerTest, LaneOffsetLeadsTheRunnerTowardsTheCentre) {
    CameraController& c = Make();
    c.SetFollowTarget(runner.get());
    // The centre lane lies at x 2. A runner at 0 gets +0.5 and one at 4 gets -0.5, both towards
    // the centre; -3 and 7 lie outside the lanes and show that the offset is held at half a unit.
    const struct { float x, offset; } lanes[] = {{0, 0.5f}, {2, 0}, {4, -0.5f}, {-3, 0.5f}, {7, -0.5f}};
    for (const auto& lane : lanes) {
        runner->Place({lane.x, 0, 5});
        // The offset is eased in over time, so 4 s of updates pass before the container is
        // compared. For the runner at 4 it settles at 3.5.
        Steps(200, 0.02f);
        EXPECT_FLOAT_EQ(c.dynamicSettings().offset.x, lane.offset) << lane.x;
        EXPECT_NEAR(container->position().x, lane.x + lane.offset, 1e-3f) << lane.x;
        EXPECT_EQ(c.dynamicSettings().offset.y, 0.0f);
    }
}

TEST_F(CameraControllerTest, HeightStaysInItsBandAndRisesHalfTheJumpInAirPowerups) {
    CameraController& c = Make();
    c.SetFollowTarget(runner.get());
    // One step on the ground sets the height that the rest of the test measures from.
    c.Update(0.02f, true);
    ASSERT_FLOAT_EQ(container->position().y, 0.0f);

    // A jump 1.5 up without a powerup: the container keeps the ground.
    runner->grounded = false;
    runner->Place({2, 1.5f, 0});
    Steps(100, 0.02f);
    EXPECT_NEAR(container->position().y, 0.0f, 1e-5f);
    // Higher than 2 above: dragged up to keep the distance.
    runner->Place({2, 3.0f, 0});
    c.Update(0.02f, true);
    // The runner at 3 is more than 2 above the container at 0, so the container is pulled up to 1
    // within a single step; this limit is not eased.
    EXPECT_NEAR(runner->position().y - container->position().y, 2.0f, 1e-5f);

    // With double jump or slow fall: half the jump.
    runner->Place({2, 1.5f, 0});
    Steps(5, 0.02f);
    c.setFollowInAirCounter(1);
    // The rise to half the jump is eased, 0.75 for a jump of 1.5, so it is given 6 s to settle.
    Steps(300, 0.02f);
    EXPECT_NEAR(container->position().y, 0.75f, 1e-3f);
    c.setFollowInAirCounter(0);

    // Falling to a lower ground: never more than 1.75 above the runner->
    runner->grounded = true;
    runner->groundHeight = -3.0f;
    runner->Place({2, -3.0f, 0});
    c.Update(0.02f, true);
    // The runner is at -3, so the container may be no higher than -1.25. As with the upper limit,
    // one step is enough to bring it there.
    EXPECT_NEAR(container->position().y - runner->position().y, 1.75f, 1e-5f);
}

// A negative count is stored as 0. Otherwise a later increment would not bring it above zero and
// the camera would miss that powerup.
TEST_F(CameraControllerTest, TheFollowInAirCounterNeverGoesBelowZero) {
    CameraController& c = Make();
    c.setFollowInAirCounter(-3);
    EXPECT_EQ(c.followInAirCounter(), 0);
    EXPECT_FALSE(c.followInAir());
}

TEST_F(CameraControllerTest, WithoutATargetOrWithItDestroyedNothingMoves) {
    CameraController& c = Make();
    // The duration of 1 s makes an advance easy to see: an update of 0.5 s that counted would
    // leave the delta at a half.
    CameraTransformData target = Placement(90, {0, 3, -3}, {20, 0, 0}, 1.0f);
    defaults.value.setValue(&target);
    c.Update(0.5f, true);
    EXPECT_FLOAT_EQ(c.transitionDelta(), 0.0f); // paused, not advanced
    c.SetFollowTarget(runner.get());
    // The scene object is destroyed while the FakeRunner itself stays alive, so the controller has
    // to notice the dead object and not rely on a null target. The frame lets the destruction take
    // effect first.
    Engine::Object::Destroy(runner->object);
    runtime->RunFrame();
    c.Update(0.5f, true);
    EXPECT_FLOAT_EQ(c.transitionDelta(), 0.0f);
}

// The states over one controller and selector.
class CameraStatesTest : public CameraControllerTest {
protected:
    // The states take the controller by reference, so it is made before them, and making a second
    // one with Make would leave them with the old one.
    void SetUp() override {
        CameraControllerTest::SetUp();
        Make().SetFollowTarget(runner.get());
        // No camera, grading or skyline is passed: these tests look at placements, and the theme
        // controller has to cope with the missing parts.
        themes.Initialize(nullptr, nullptr, nullptr, &themeSelector);
        idle = std::make_unique<Camera::CameraIdleState>(*controller, themes, &selector, &intro, nullptr,
                                                         [this] { ++rootResets; });
        run = std::make_unique<Camera::CameraRunState>(
            *controller, themes, &selector, &revive, &themeSelector, [this] { return powerups.get(); },
            [this] { return &gameTime; });
        death = std::make_unique<Camera::CameraDeathState>(*controller, themes, &selector, &deathData);
    }

    // The states get the addresses of these placements, so a test can change one in place, as the
    // idle test does with the duration of intro.
    CameraTransformData intro = Placement(50, {0, 1, -1}, {5, 0, 0}, 0.5f);
    CameraTransformData revive = Placement(65, {0, 4, -4}, {25, 0, 0}, 1.0f);
    CameraTransformData deathData = Placement(80, {0, 6, -6}, {30, 0, 0}, 0.5f);
    Camera::CameraThemeController themes;
    Vellgate::Core::Values::DataObjectSelector<const Camera::CameraThemeData*> themeSelector;
    std::shared_ptr<DoubleJumpPowerup> doubleJump = RunTest::MakePowerup<DoubleJumpPowerup>();
    std::shared_ptr<SlowFallPowerup> slowFall = RunTest::MakePowerup<SlowFallPowerup>();
    std::unique_ptr<Vellgate::Interactables::PowerupHandler> powerups =
        RunTest::HandlerInARun({.doubleJump = doubleJump, .slowFall = slowFall});
    ManualGameTime gameTime;
    int rootResets = 0;
    std::unique_ptr<Camera::CameraIdleState> idle;
    std::unique_ptr<Camera::CameraRunState> run;
    std::unique_ptr<Camera::CameraDeathState> death;
};

TEST_F(CameraStatesTest, IdleHoldsTheContainerButTransitionsAndTheRotationEaseRun) {
    // A place unlike the runner's, so that following would show at once: the runner is moved to
    // (4, 1, 50) below and the container must not move.
    container->setPosition({1, 2, 3});
    idle->OnEnter(nullptr);
    EXPECT_EQ(selector.activeDataProvider(), idle.get());
    // The intro placement lasts 0.5 s and no update has run, so entering idle must have completed
    // the transition itself.
    EXPECT_EQ(controller->desiredSettings(), nullptr); // finished at once on entry
    EXPECT_EQ(rootResets, 1);
    CameraTransformData other = Placement(40, {0, 2, -2}, {10, 0, 0}, 0.1f);
    // The new duration is set between two entries, so that leaving and entering again picks it up.
    intro.duration = 0.1f;
    idle->OnLeave(run.get());
    idle->OnEnter(nullptr);
    // A transition while idle: it still runs.
    selector.SetOverrideDataProvider(&defaults);
    defaults.value.setValue(&other);
    runner->Place({4, 1, 50});
    for (int i = 0; i < 10; ++i)
        idle->OnFixedUpdate();
    EXPECT_EQ(container->position(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(controller->desiredSettings(), nullptr);
    // The other placement's value, not the intro's 50: the override outranks idle's own placement,
    // and the fixed updates finish its 0.1 s blend without moving the container.
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.0f);
}

TEST_F(CameraStatesTest, TheReviveHoldCountsGameSecondsAndStandsStillWhilePaused) {
    run->OnEnter(idle.get());
    // OnLeave is given the next state and OnEnter the previous one. The run state needs the
    // latter: the revive hold begins when it is entered from death.
    run->OnLeave(death.get());
    death->OnEnter(run.get());
    EXPECT_EQ(selector.activeDataProvider(), death.get());
    death->OnLeave(run.get());
    run->OnEnter(death.get());
    EXPECT_EQ(selector.activeDataProvider(), run.get());
    // The hold lasts one game second. After 0.6 and 0.39 it stands at 0.99 and still has the
    // camera; the last 0.01 completes it and the default placement returns.
    gameTime.Advance(0.6f);
    run->OnUpdate();
    EXPECT_TRUE(run->reviveHoldRunning());
    for (int i = 0; i < 50; ++i)
        run->OnUpdate(); // paused: no game seconds pass
    // Fifty updates without an advance must not shorten the hold, so it cannot be counted in calls
    // or in frame time.
    EXPECT_EQ(selector.activeDataProvider(), run.get());
    gameTime.Advance(0.39f);
    run->OnUpdate();
    EXPECT_EQ(selector.activeDataProvider(), run.get());
    gameTime.Advance(0.01f);
    run->OnUpdate();
    EXPECT_FALSE(run->reviveHoldRunning());
    EXPECT_EQ(selector.activeDataProvider(), &defaults);
}

TEST_F(CameraStatesTest, TwoSkipTransitionsSkipOnceAndOnlyAStartFromIdleConsumesThem) {
    idle->OnEnter(nullptr);
    // Asking twice sets one pending request, not a count of two: the first start from idle uses it
    // up and the second start below has to blend.
    run->SkipTransition();
    run->SkipTransition();
    // A revive does not consume the request.
    run->OnEnter(death.get());
    EXPECT_TRUE(run->transitionSkipPending());
    run->OnLeave(idle.get());

    CameraTransformData slow = Placement(30, {0, 1, -1}, {0, 0, 0}, 5.0f);
    defaults.value.setValue(&slow);
    idle->OnLeave(run.get());
    selector.SetDefaultDataProvider(&defaults);
    // Leaving idle gives the camera back to the slow placement of 5 s, so there is a transition
    // for the skip to cut short. Without this check the next expectation could pass with nothing
    // skipped.
    ASSERT_NE(controller->desiredSettings(), nullptr);
    run->OnEnter(idle.get());
    EXPECT_EQ(controller->desiredSettings(), nullptr);
    EXPECT_TRUE(run->transitionSkipped());
    EXPECT_FALSE(run->transitionSkipPending());

    run->OnLeave(idle.get());
    idle->OnEnter(run.get());
    CameraTransformData again = Placement(35, {0, 1, -1}, {0, 0, 0}, 5.0f);
    idle->OnLeave(run.get());
    defaults.value.setValue(&again);
    ASSERT_NE(controller->desiredSettings(), nullptr);
    run->OnEnter(idle.get());
    EXPECT_NE(controller->desiredSettings(), nullptr); // the second start transitions
    EXPECT_FALSE(run->transitionSkipped());
}

TEST_F(CameraStatesTest, InAirPowerupsCountWhileRunningAndTheCounterNeverDropsBelowZero) {
    doubleJump->Start(PowerupOrigin::Pickup); // before the run: not counted
    // A leftover count of 4 shows that entering the run state resets the counter instead of adding
    // to it.
    controller->setFollowInAirCounter(4);
    run->OnEnter(idle.get());
    EXPECT_EQ(controller->followInAirCounter(), 0);
    // This powerup began before the run state was listening, so its end has no matching increment
    // and must leave the counter at 0.
    doubleJump->End(); // ends uncounted
    EXPECT_EQ(controller->followInAirCounter(), 0);
    slowFall->Start(PowerupOrigin::Pickup);
    doubleJump->Start(PowerupOrigin::Pickup);
    EXPECT_EQ(controller->followInAirCounter(), 2);
    doubleJump->Pause();
    // A pause counts like an end: the camera follows in the air for powerups that are running, not
    // for those merely held.
    EXPECT_EQ(controller->followInAirCounter(), 1);
    // Leaving stops the listening but does not reset the counter. It stays at 1 when the slow fall
    // ends, and the next entry clears it.
    run->OnLeave(death.get());
    slowFall->End(); // not the run camera's business any more
    EXPECT_EQ(controller->followInAirCounter(), 1);
}

// The speed suit and the drone ride register their placement while they
// run; a jump pad takes the override for the start of its lift. Each change
// of the active placement starts its own transition, and a run starting
// from idle drops what earlier runs left registered.
TEST_F(CameraStatesTest, PowerupAndJumpPadPlacementsTakeTheCameraInTurn) {
    run->OnEnter(idle.get());
    CameraTransformData suit = Placement(75, {0, 2.5f, -4}, {15, 0, 0}, 0.5f);
    CameraTransformData pad = Placement(90, {0, 8, -2}, {40, 0, 0}, 0.25f);
    PlacementSource suitSource, padSource;
    suitSource.value.setValue(&suit);
    padSource.value.setValue(&pad);

    selector.RegisterDataProvider(&suitSource);
    // Fifty steps of 0.01 s are exactly the suit's 0.5 s. The later step counts are matched to
    // their placements in the same way.
    Steps(50, 0.01f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 75.0f);

    selector.SetOverrideDataProvider(&padSource);
    // 0.1 s of the pad's 0.25 s, so the field of view lies between 75 and 90; the next fifteen
    // steps complete it.
    Steps(10, 0.01f);
    EXPECT_GT(camera->fieldOfView(), 75.0f); // the pad's own, shorter blend is under way
    EXPECT_LT(camera->fieldOfView(), 90.0f);
    Steps(15, 0.01f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 90.0f);
    EXPECT_EQ(camera->transform()->localPosition(), Engine::Vector3(0, 8, -2));

    selector.RemoveAsOverrideDataProvider(&padSource); // the pad lets go: the suit again
    // An override is put above the registered providers without replacing them, so removing it
    // uncovers the suit and not the default.
    EXPECT_EQ(selector.activeDataProvider(), &suitSource);
    Steps(50, 0.01f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 75.0f);

    run->OnLeave(idle.get());
    idle->OnEnter(run.get());
    idle->OnLeave(run.get());
    // The suit source never unregisters itself. Entering from idle has to clear the registration,
    // or the next run would begin with the suit's placement.
    run->OnEnter(idle.get()); // the next run: the suit left behind is dropped
    EXPECT_EQ(selector.activeDataProvider(), &defaults);
}

} // namespace
