// The runner's shield hits with their grace, the bounce on falls and the
// Fallback revive; the revive and rewind routines (surface check, the
// wait for the death animation, powerup time given back) and the model
// moves, on small fixtures with real powerups.
#include "../FakeLevel.h"
#include "../RunPowerups.h"
#include "RunnerFixture.h"
#include "core/app/RoutineUtil.h"
#include "engine/loop/Time.h"
#include "interactables/Powerup.h"
#include "interactables/ShieldPowerup.h"
#include "interactables/SlowFallPowerup.h"
#include "interactables/SpeedSuitPowerup.h"
#include "rendering/CharacterAnimation.h"
#include "run/character/LeewayData.h"
#include "ui/core/FullscreenColorEffect.h"

#include <memory>
#include <vector>

namespace {

using namespace RunnerTest;
using Engine::Vector3;
using RunTest::HandlerInARun;
using RunTest::MakePowerup;
using Vellgate::Interactables::Powerup;
using Vellgate::Interactables::PowerupOrigin;
using Vellgate::Run::Character::Character;
using Vellgate::Run::Character::CollisionType;
using Vellgate::Run::Character::ShieldEffectOrigin;
using State = Powerup::State;

// The axes of a straight path along z, handed to MoveCharacter as its forward, up and right.
constexpr Vector3 Forward{0, 0, 1}, Up{0, 1, 0}, Right{1, 0, 0};

// Adds a fake level and a handler with a real shield, slow fall and speed suit to the runner
// fixture. The powerups are shared with the handler, so a test starts, pauses or ends them
// directly and the runner sees the change. Obstacle hits are delivered by calling OnTriggerEnter
// by hand, so a box need not overlap the runner for its hit to count.
class ShieldAndRewindTest : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        fakeRunner = std::make_unique<RunTest::FakeRunner>();
        level = std::make_unique<RunTest::FakeLevel>(*fakeRunner);
        handler = HandlerInARun({.shield = shield, .slowFall = slowFall, .speedSuit = speedSuit});
        // Has to happen before a runner is made: the getter registered by the base SetUp reads
        // this pointer when it is called, and a runner binds its handler at Init.
        boundPowerups = handler.get();
    }
    void TearDown() override {
        // The subscriptions go first, while the runners that publish to them still exist; the base
        // TearDown then ends the runtime that holds those runners.
        subs.clear();
        level.reset();
        fakeRunner.reset();
        RunnerFixture::TearDown();
    }
    // Spawns a runner that reports its deaths, shield effects and demolitions into the vectors.
    // The leeway data and the optional animation are put on between Instantiate and Init, so Init
    // finds them in place. Spawn of the base fixture does neither and passes no level.
    Character* Make(Vector3 position, bool withAnimation = false) {
        auto* c = Engine::SceneManager::active()->Instantiate(*runnerTemplate);
        c->_leewayData = &leeway;
        if (withAnimation) {
            animation = c->sceneObject()->AddComponent<Vellgate::Rendering::CharacterAnimation>();
            // Both clips last 3 s, so the wait before a rewind is the same whichever death is
            // played.
            animation->deathClipLength = 3.0f;
            animation->fallDeathClipLength = 3.0f;
        }
        c->Init(nullptr, nullptr, level.get(), &speed);
        c->InitializePosition(position, Engine::Quaternion{1, 0, 0, 0});
        c->ChangeGameSpeed(speed.speed);
        c->ToggleCharacterController(true);
        subs.push_back(c->onDeath().Subscribe([this](CollisionType t) { deaths.push_back(t); }));
        subs.push_back(c->onTriggerShieldHitEffect().Subscribe([this](ShieldEffectOrigin o) { shields.push_back(o); }));
        subs.push_back(
            c->onDemolishedObstacle().Subscribe([this](bool withPhysics) { demolitions.push_back(withPhysics); }));
        return c;
    }
    // One physics step in the order game time, fixed update, move. The target lies 0.25 ahead,
    // which is 12.5 a second at the default dt of 0.02; the distance does not scale with another
    // dt. The target's y stays 0 even while the runner is in the air, as it names the path's
    // height and not the runner's.
    void Step(Character& c, float dt = 0.02f) {
        gameTime.Advance(dt);
        c.DoFixedUpdate(dt);
        const Vector3 pos = c.transform()->position();
        c.MoveCharacter({pos.x, 0.0f, pos.z + 0.25f}, Forward, Up, Right, dt);
    }
    // Spans z 0.4 to 1.4 and y 0 to 4, so it stands right in front of a runner at the origin and
    // is taller than its capsule of 2.
    Engine::BoxCollider* Wall() { return TaggedBox("Obstacle", {0, 2, 0.9f}, {2, 4, 1}); }

    Vellgate::Run::Character::LeewayData leeway;
    std::unique_ptr<RunTest::FakeRunner> fakeRunner;
    std::unique_ptr<RunTest::FakeLevel> level;
    // Set only by Make with withAnimation, and owned by the runner's scene object.
    Vellgate::Rendering::CharacterAnimation* animation = nullptr;
    std::shared_ptr<Vellgate::Interactables::ShieldPowerup> shield =
        MakePowerup<Vellgate::Interactables::ShieldPowerup>();
    std::shared_ptr<Vellgate::Interactables::SlowFallPowerup> slowFall =
        MakePowerup<Vellgate::Interactables::SlowFallPowerup>();
    std::shared_ptr<Vellgate::Interactables::SpeedSuitPowerup> speedSuit =
        MakePowerup<Vellgate::Interactables::SpeedSuitPowerup>();
    std::unique_ptr<Vellgate::Interactables::PowerupHandler> handler;
    std::vector<CollisionType> deaths;
    std::vector<ShieldEffectOrigin> shields;
    std::vector<bool> demolitions;
    std::vector<Engine::Subscription> subs;
};

// Neither game time nor a fixed update runs in this test, so the grace of 0.5 s cannot lapse and
// the saves alone decide which hit kills.
TEST_F(ShieldAndRewindTest, OneGraceSaveAbsorbsTheSecondHitAndTheThirdKills) {
    gameData._shieldHitGraceSaves = 1;
    gameData._shieldHitGracePeriod = 0.5f;
    shield->Start(PowerupOrigin::Pickup);
    Character* c = Make({0, 0, 0});
    Engine::BoxCollider* wall = Wall();
    c->OnTriggerEnter(*wall);
    EXPECT_EQ(shield->state(), State::Inactive) << "the shield takes the first hit";
    EXPECT_EQ(c->remainingShieldGraceSaves(), 1);
    EXPECT_EQ(demolitions, (std::vector<bool>{false})) << "the way ahead is cleared without physics";

    // The shield is started again and paused, so a hit that wrongly went to the powerups would
    // show as a changed state.
    shield->Start(PowerupOrigin::Pickup);
    shield->Pause();
    c->OnTriggerEnter(*wall);
    EXPECT_FALSE(c->isDead());
    EXPECT_EQ(shield->state(), State::Paused) << "the grace absorbs the second without touching the powerups";
    EXPECT_EQ(c->remainingShieldGraceSaves(), 0);
    // Ended so that the third hit meets neither a shield nor a grace save.
    shield->End();

    c->OnTriggerEnter(*wall);
    EXPECT_TRUE(c->isDead()) << "the third hit kills";
    // Both absorbed hits report the same effect, the one taken by the shield and the one taken by
    // the grace; the deadly third adds none.
    EXPECT_EQ(shields, (std::vector<ShieldEffectOrigin>{ShieldEffectOrigin::Normal, ShieldEffectOrigin::Normal}));
    EXPECT_EQ(deaths.size(), 1u);
}

// Six steps of 0.02 make 0.12 s, just past the period of 0.1 s. The shield was used up by the
// first hit, so nothing is left to take the second.
TEST_F(ShieldAndRewindTest, TheGraceRunsOutWithTime) {
    gameData._shieldHitGracePeriod = 0.1f;
    shield->Start(PowerupOrigin::Pickup);
    Character* c = Make({0, 0, 0});
    c->OnTriggerEnter(*Wall());
    for (int i = 0; i < 6; ++i)
        Step(*c);
    c->OnTriggerEnter(*Wall());
    EXPECT_TRUE(c->isDead());
}

// Follows one bounce from the hit to the landing. The shield must take the fall, throw the runner
// up and keep slow fall paused for the whole flight, because slow fall would otherwise stretch the
// way down.
TEST_F(ShieldAndRewindTest, AShieldedFallBouncesUpAndPausesSlowFallUntilTheLanding) {
    shield->Start(PowerupOrigin::Pickup);
    slowFall->Start(PowerupOrigin::Pickup);
    floor->transform()->setPosition({0, -500, 0}); // over a gap
    Character* c = Make({0, 0, 0});
    // A step is needed before the hit, since the runner learns that the ground is gone only by
    // moving.
    Step(*c);
    ASSERT_FALSE(c->isGrounded());
    c->OnTriggerEnter(*TaggedBox("ObstacleFall", {0, -3, 0}, {4, 1, 4}, true));
    EXPECT_FALSE(c->isDead());
    // Either direction of fall is accepted; the test is about the bounce and not about how the
    // fall is classed.
    EXPECT_TRUE(c->lastCollisionType() == CollisionType::Fall ||
                c->lastCollisionType() == CollisionType::FallBackwards);
    EXPECT_FLOAT_EQ(c->verticalMovement()->verticalSpeed(), 15.0f);
    EXPECT_EQ(slowFall->state(), State::Paused);
    const float y = c->transform()->position().y;
    Step(*c);
    EXPECT_GT(c->transform()->position().y, y) << "bounced up";
    floor->transform()->setPosition({0, -0.5f, 0}); // the far side of the gap
    // At most 300 steps of 0.02, or 6 s, so a runner that never lands fails the assertion below
    // instead of hanging. The step that first finds the ground still expects the pause; slow fall
    // resumes one step later.
    for (int i = 0; i < 300 && !c->isGrounded(); ++i) {
        Step(*c);
        EXPECT_EQ(slowFall->state(), State::Paused);
    }
    ASSERT_TRUE(c->isGrounded());
    Step(*c);
    EXPECT_EQ(slowFall->state(), State::Active) << "resumed at the landing";
}

// No fall trigger is touched here: the runner just keeps falling over the gap until the Fallback
// case sets in. The shield is never started, so the suit is the one powerup that can take the hit.
TEST_F(ShieldAndRewindTest, AShieldedFallbackRevivesOnAPathAndTheSuitTakesItsHit) {
    speedSuit->Start(PowerupOrigin::Pickup);
    Character* c = Make({0, 0, 0});

    floor->transform()->setPosition({0, -500, 0});
    gameData._shieldHitGracePeriod = 0.0f;
    // Ends with the first revive, or after 400 steps of 0.05, which is 20 s of falling.
    for (int i = 0; i < 400 && level->revives == 0; ++i) {
        gameTime.Advance(0.05f);
        c->DoFixedUpdate(0.05f);
        const Vector3 pos = c->transform()->position();
        c->MoveCharacter({pos.x, 0.0f, pos.z + 0.25f}, Forward, Up, Right, 0.05f);
    }
    EXPECT_EQ(level->revives, 1) << "the level puts the runner back on a path";
    EXPECT_FALSE(c->isDead());
    EXPECT_EQ(shields, (std::vector<ShieldEffectOrigin>{ShieldEffectOrigin::SpeedJuice}));
    EXPECT_EQ(speedSuit->state(), State::Inactive) << "its one hit used";
}

// The glide's end point is raised to a surface found above it, within the check height. Both cases
// revive at z 10, where the box is, and differ only in the height of its top.
TEST_F(ShieldAndRewindTest, TheReviveGlideLandsOnATopWithinReach) {
    struct Case {
        float top;
        float landsAt;
    };
    // reviveSurfaceCheckHeight is 3: a top 2.5 above the point is stood on,
    // one 3.5 above is too high and the point is kept.
    for (const Case& k : {Case{2.5f, 2.5f}, Case{3.5f, 0.0f}}) {
        SCOPED_TRACE(k.top);
        // The box is 1 high, so a centre 0.5 below the wanted height puts its top exactly at
        // k.top.
        auto* box = TaggedBox("Obstacle", {0, k.top - 0.5f, 10}, {2, 1, 2});
        // The template takes layer 0 alone as running surface; on another layer the box would not
        // be found.
        box->sceneObject()->setLayer(0);
        Character* c = Make({0, 0, 0});
        c->Kill(CollisionType::StraightLow);
        int done = 0;
        Vellgate::Core::App::RoutineUtil::StartRoutine(c->Revive({0, 0, 10}, [&] { ++done; }));
        EXPECT_FALSE(c->controllerEnabled());
        // At 60 frames a second, 17 frames are 0.283 s and the three after them make 0.333 s, so
        // the two checks enclose the glide's 0.3 s.
        runtime->RunFrames(17);
        EXPECT_EQ(done, 0) << "0.3 s have not passed";
        runtime->RunFrames(3);
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(c->alive());
        EXPECT_NEAR(c->transform()->position().y, k.landsAt, 1e-3f);
        // The box must be gone before the next case: its top at 2.5 would be within reach there
        // and hide that the one at 3.5 is refused.
        Engine::SceneObject::Destroy(box->sceneObject());
        Engine::SceneObject::Destroy(c->sceneObject());
        runtime->RunFrame();
    }
}

// Runs a whole rewind in order: the wait for the death clip with the powerups paused, the start
// with its flash, then the glide back, after which the shield runs again with the lost second
// added.
TEST_F(ShieldAndRewindTest, ARewindWaitsForTheDeathAnimationFlashesAndGivesPowerupTimeBack) {
    Engine::SceneObject* flashObject = Engine::SceneObject::Create("Flash");
    // Assigned before Make, so that the getter registered in the base SetUp already returns it
    // when the runner is initialized.
    flash = flashObject->AddComponent<Vellgate::UI::Core::FullscreenColorEffect>();
    flash->_time = 5.0f; // the rewind's own length, not the designer's, is played
    flashObject->SetActive(false);
    Character* c = Make({0, 0, 50}, true);
    c->OnTriggerEnter(*TaggedBox("ObstacleFall", {0, -3, 50}, {4, 1, 4}, true));
    ASSERT_TRUE(c->isDead());
    // Started after the death; an active shield would have absorbed the fall and left nothing to
    // rewind.
    shield->Start(PowerupOrigin::Pickup);
    // Two seconds are used up first, which leaves room below the full duration for the one second
    // given back.
    handler->Update(2.0f);
    // The stretch from z 37.5 to 50 at 12.5 a second took one second.
    int done = 0, started = 0;
    subs.push_back(c->onRewindStarted().Subscribe([&] { ++started; }));
    const float left = shield->timeLeft();
    Vellgate::Core::App::RoutineUtil::StartRoutine(c->Rewind({0, 0, 37.5f}, [&] { ++done; }));
    EXPECT_EQ(shield->state(), State::Paused) << "paused while the death animation plays";
    // 120 frames are 2 s of the 3 s clip. The animation's game time is moved by hand beside the
    // frames, as the wait depends on it.
    for (int i = 0; i < 120; ++i) {
        runtime->RunFrame();
        animation->AdvanceGameTime(1.0f / 60.0f);
    }
    EXPECT_EQ(started, 0) << "a 3 s death animation is waited for";
    EXPECT_EQ(shield->state(), State::Paused);
    EXPECT_FALSE(flashObject->activeSelf()) << "no flash before the rewind starts";
    // Up to 80 frames more, 3.33 s in all, which passes the clip's end. The loop stops in the
    // frame of the start, so the flash is seen while it runs.
    for (int i = 0; i < 80 && started == 0; ++i) {
        runtime->RunFrame();
        animation->AdvanceGameTime(1.0f / 60.0f);
    }
    ASSERT_EQ(started, 1);
    EXPECT_TRUE(flash->running());
    EXPECT_TRUE(flashObject->activeSelf());
    // 20 frames are 0.33 s, past a flash of 0.25 s but far short of the 5 s set on the component.
    runtime->RunFrames(20);
    EXPECT_FALSE(flash->running()) << "a quarter-second flash";
    EXPECT_FALSE(flashObject->activeSelf());
    runtime->RunFrames(50);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(c->alive());
    EXPECT_EQ(shield->state(), State::Active);
    EXPECT_NEAR(shield->timeLeft() - left, 1.0f, 0.05f) << "the lost second is given back";
    EXPECT_NEAR(c->transform()->position().z, 37.5f, 1e-3f);
    EXPECT_EQ(c->currentLaneChangeDirection(), Vellgate::Level::Paths::RelativeDirection::None);
}

// The time given back is the distance divided by the speed at death, here 10 over 0. A speed of
// zero has to give back nothing, or the shield would never end.
TEST_F(ShieldAndRewindTest, ARunnerThatDiedStandingStillGetsNoTimeBack) {
    Character* c = Make({0, 0, 10});
    c->ChangeGameSpeed(0.0f);
    c->OnTriggerEnter(*TaggedBox("ObstacleFall", {0, -3, 10}, {4, 1, 4}, true));
    ASSERT_TRUE(c->isDead());
    shield->Start(PowerupOrigin::Pickup);
    const float left = shield->timeLeft();
    int done = 0;
    Vellgate::Core::App::RoutineUtil::StartRoutine(c->Rewind({0, 0, 0}, [&] { ++done; }));
    // No animation was added, so there is no death clip to wait for and 90 frames, 1.5 s, cover
    // the whole rewind.
    runtime->RunFrames(90);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(shield->timeLeft(), left) << "no infinite or NaN time";
}

// The first move heads for x 10 and the second for x 0 and y 10, so the sign and size of x tell
// which of them drives the model and from where it started.
TEST_F(ShieldAndRewindTest, AModelMoveReplacesTheOneRunningAndGoesOnFromItsPose) {
    auto* anchorObject = Engine::SceneManager::active()->CreateObject("Anchor");
    Character* c = nullptr;
    {
        auto* rig = Engine::SceneManager::active()->Instantiate(*runnerTemplate);
        c = rig;
    }
    // The template has no character anchor, so this runner is put together by hand instead of with
    // Make; the anchor must be set and parented before Init.
    c->_characterAnchor = anchorObject->transform();
    c->_characterAnchor->SetParent(c->_characterRotationAnchor, false);
    c->Init(nullptr, nullptr, level.get(), &speed);
    auto* first = Engine::SceneManager::active()->CreateObject("First");
    first->transform()->setPosition({10, 0, 0});
    auto* second = Engine::SceneManager::active()->CreateObject("Second");
    second->transform()->setPosition({0, 10, 0});
    c->MoveCharacterModelTowardsTarget(first->transform(), 1.0f, {0, 0, 0}, {0, 0, 0});
    runtime->RunFrames(10);
    const Vector3 reached = c->_characterAnchor->position();
    EXPECT_GT(reached.x, 0.5f);
    // Called 10 frames into a move of 60. The offset of -0.5 is in the target's space and becomes
    // the anchor's local position at the end.
    c->MoveCharacterModelTowardsTarget(second->transform(), 1.0f, {0, 0, -0.5f}, {35, 0, 0});
    runtime->RunFrame();
    EXPECT_GT(c->_characterAnchor->position().x, 0.0f) << "the new move starts where the first left the model";
    EXPECT_LT(c->_characterAnchor->position().x, reached.x);
    // Long enough for either move to have ended, so a first move still running would also have had
    // its chance to take the anchor.
    runtime->RunFrames(70);
    EXPECT_EQ(c->_characterAnchor->parent(), second->transform()) << "only the second move ends";
    EXPECT_NEAR(c->_characterAnchor->localPosition().z, -0.5f, 1e-4f);
    c->Destroy();
    EXPECT_EQ(anchorObject->transform()->parent(), c->_characterRotationAnchor) << "the anchor reset puts it back";
}

} // namespace
