// Jumps, falls, drops, rolls and queued swipes of the runner's vertical
// movement, against a runner whose ground contact the test sets.
#include "run/character/VerticalMovement.h"

#include "engine/base/Errors.h"
#include "run/character/CharacterMovementData.h"
#include "run/level/GameData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Vellgate::Run::Character;
using Vellgate::Run::Level::GameData;

// The ground contact and height that VerticalMovement reads through IJumpInfo, as plain fields.
// The movement keeps referring to the same object, so a field changed between two steps counts
// from the next one.
class FakeRunner : public VerticalMovement::IJumpInfo {
public:
    bool grounded = true;
    bool groundedLast = true;
    bool recentlyGrounded = true;
    // The terminal speed is negative, as down is negative for every vertical speed here.
    float dropSpeed = -30.0f;
    float y = 0.0f;
    bool isGrounded() const override { return grounded; }
    bool wasGroundedLastFrame() const override { return groundedLast; }
    bool wasRecentlyGrounded() const override { return recentlyGrounded; }
    float maxDropSpeed() const override { return dropSpeed; }
    float characterPositionY() const override { return y; }
};

// Fills in only the designer's values. Duration, speed and gravity are derived by Recalculate,
// which must run before the data is used; the fixture does this for all jumps at once through the
// movement data.
JumpData Jump(float height, float peak) {
    JumpData j;
    j.curve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    j.height = height;
    j.peakDuration = peak;
    return j;
}

// No scene or physics is needed: the test plays the runner's part by moving its height and setting
// its ground flags. The game data points at the movement data, so both are members and live as
// long as a test's VerticalMovement.
class VerticalMovementTest : public ::testing::Test {
protected:
    VerticalMovementTest() {
        movement.normalJump = Jump(2, 0.4f);
        movement.secondJump = Jump(1, 0.3f);
        movement.slowFallJump = Jump(2, 0.6f);
        movement.slowFallSecondJump = Jump(1, 0.5f);
        movement.jumpPadJump = Jump(6, 0.8f);
        movement.rollTime = 0.5f;
        // Gravity is multiplied by 3 in a drop and by 0.5 in a slow fall; the expected speeds
        // below are built from these two.
        movement.swipeDownDropAcceleration = 3.0f;
        movement.slowFallFallSpeedModifier = 0.5f;
        movement.Recalculate();
        gameData._characterMovementData = &movement;
    }

    // One physics step: the movement, then the runner moves by its offset
    // (the test decides the ground); the grounded flag of this step becomes
    // last step's.
    void Step(VerticalMovement& v, float dt) {
        v.DoUpdate(dt);
        // Fed back because the movement works from the runner's height; without this a rise would
        // be measured from a height that never changes.
        runner.y += v.deltaPosition;
        runner.groundedLast = runner.grounded;
    }
    // Clears the grace as well as the contact, since either one lets a jump start. The flag for
    // the last frame follows at the end of the next Step.
    void TakeOff() {
        runner.grounded = false;
        runner.recentlyGrounded = false;
    }

    CharacterMovementData movement;
    GameData gameData;
    FakeRunner runner;
};

// For a height of 2 and a peak at 0.4 s, the duration is 2 * 0.4 = 0.8, the speed 2 * 2 / 0.4 = 10
// and the gravity 10 / 0.4 = 25.
TEST_F(VerticalMovementTest, RecalculateDerivesTheArc) {
    const JumpData& j = movement.normalJump;
    EXPECT_FLOAT_EQ(j.duration, 0.8f);
    EXPECT_FLOAT_EQ(j.jumpSpeed, 10.0f);
    EXPECT_FLOAT_EQ(j.gravityAcceleration, 25.0f);
    // A peak time of zero would divide by zero, so the derived values stay 0.
    JumpData instant = Jump(1, 0);
    instant.Recalculate();
    EXPECT_EQ(instant.jumpSpeed, 0.0f);
    EXPECT_EQ(instant.gravityAcceleration, 0.0f);

    // Game data without movement data is refused at construction, not at the first jump.
    GameData empty;
    EXPECT_THROW(VerticalMovement(empty, runner), Engine::ArgumentError);
}

// The height is taken from the curve at the elapsed time and not summed up from speeds, so every
// step size meets the same points. The start at 3 shows that the rise counts from where the runner
// stood.
TEST_F(VerticalMovementTest, TheRiseFollowsTheCurveWhateverTheStep) {
    for (float dt : {1.0f / 120.0f, 1.0f / 60.0f, 0.02f, 1.0f / 30.0f}) {
        SCOPED_TRACE(dt);
        runner = FakeRunner{};
        runner.y = 3.0f;
        VerticalMovement v(gameData, runner);
        int jumpsStarted = 0;
        // Counts only values of 1 or more, because the count going back to 0 is no new jump.
        auto sub = v.jumpCountChanged().Subscribe([&](int count) { jumpsStarted += count >= 1; });
        v.HandleSwipeUp();
        EXPECT_EQ(v.jumpCount(), 1);
        float t = 0.0f;
        while (t + dt < movement.normalJump.peakDuration) {
            Step(v, dt);
            t += dt;
            // The runner stays grounded for the first 0.05 s, as real contact can outlast the
            // take-off; this must not end the jump.
            if (t > 0.05f) TakeOff();
            const float expected = 3.0f + movement.normalJump.curve.Evaluate(t / 0.4f) * 2.0f;
            EXPECT_NEAR(runner.y, expected, 1e-4f) << "t " << t;
        }
        // Past the peak gravity takes over.
        Step(v, dt);
        // The loop ends within one step of the peak, so two steps are sure to cross it. Only then
        // is the change of speed over one step plain gravity, for instance 25 * 0.02 = 0.5.
        Step(v, dt);
        EXPECT_EQ(v.jumpCount(), 0);
        const float before = v.verticalSpeed();
        Step(v, dt);
        EXPECT_NEAR(v.verticalSpeed(), before - 25.0f * dt, 1e-4f);
        EXPECT_EQ(jumpsStarted, 1);
    }
}

// At 25 a second squared, each step of 0.1 adds 2.5: -2.5, then -5, then held at the limit, where
// one step moves -5 * 0.1 = -0.5.
TEST_F(VerticalMovementTest, GravityStopsAtTheTerminalSpeed) {
    TakeOff();
    runner.dropSpeed = -5.0f;
    VerticalMovement v(gameData, runner);
    Step(v, 0.1f);
    EXPECT_FLOAT_EQ(v.verticalSpeed(), -2.5f);
    Step(v, 0.1f);
    Step(v, 0.1f);
    EXPECT_FLOAT_EQ(v.verticalSpeed(), -5.0f);
    Step(v, 0.1f);
    EXPECT_FLOAT_EQ(v.verticalSpeed(), -5.0f);
    EXPECT_FLOAT_EQ(v.deltaPosition, -0.5f);
    // A speed already below the limit is left alone.
    v.SetVelocity(-9.0f);
    Step(v, 0.1f);
    EXPECT_FLOAT_EQ(v.verticalSpeed(), -9.0f);
}

// The slow fall gives -25 * 0.1 * 0.5 = -1.25. In a drop its factor must fall away entirely: the
// step gives -7.5, where both factors together would give -3.75.
TEST_F(VerticalMovementTest, SlowFallSlowsFallsButNotDrops) {
    TakeOff();
    VerticalMovement v(gameData, runner);
    v.SetSlowFall(true);
    Step(v, 0.1f);
    EXPECT_FLOAT_EQ(v.verticalSpeed(), -25.0f * 0.1f * 0.5f);
    v.HandleSwipeDown();
    // Zeroed so the next step shows its own gain alone.
    v.SetVelocity(0.0f);
    Step(v, 0.1f);
    EXPECT_FLOAT_EQ(v.verticalSpeed(), -25.0f * 0.1f * 3.0f);
}

// A swipe in the air without double jump is kept, and the first step that finds the ground turns
// it into a jump.
TEST_F(VerticalMovementTest, SwipeUpWhileFallingJumpsAtTheLanding) {
    TakeOff();
    VerticalMovement v(gameData, runner);
    Step(v, 0.02f);
    v.HandleSwipeUp();
    EXPECT_EQ(v.jumpCount(), 0);
    EXPECT_TRUE(v.jumpQueued());
    Step(v, 0.02f);
    runner.grounded = true;
    runner.recentlyGrounded = true;
    runner.y = 0.0f;
    Step(v, 0.02f);
    EXPECT_EQ(v.jumpCount(), 1);
    EXPECT_FALSE(v.jumpQueued());
}

// The ground was left only just now, so the swipe jumps at once instead of being queued.
TEST_F(VerticalMovementTest, WithinTheGroundedGraceItStillJumps) {
    runner.grounded = false;
    runner.recentlyGrounded = true;
    VerticalMovement v(gameData, runner);
    v.HandleSwipeUp();
    EXPECT_EQ(v.jumpCount(), 1);
}

// A swipe down in the air ends the jump, triples the gravity and queues a roll. Until the landing
// even a direct StartJump is ignored.
TEST_F(VerticalMovementTest, NoJumpDuringADrop) {
    VerticalMovement v(gameData, runner);
    v.HandleSwipeUp();
    TakeOff();
    Step(v, 0.02f);
    int rollsQueued = 0;
    auto sub = v.rollQueued().Subscribe([&] { ++rollsQueued; });
    v.HandleSwipeDown();
    EXPECT_EQ(rollsQueued, 1);
    EXPECT_EQ(v.jumpCount(), 0);
    EXPECT_FLOAT_EQ(v.gravityModifier(), 3.0f);
    v.StartJump();
    EXPECT_EQ(v.jumpCount(), 0);
    // The queued roll starts at the landing, and the drop gravity ends.
    runner.grounded = true;
    Step(v, 0.02f);
    EXPECT_TRUE(v.rolling());
    EXPECT_FLOAT_EQ(v.gravityModifier(), 1.0f);
}

TEST_F(VerticalMovementTest, SwipeDownWhileRollingChainsARoll) {
    VerticalMovement v(gameData, runner);
    int rollChanges = 0;
    auto sub = v.rollingChanged().Subscribe([&](bool) { ++rollChanges; });
    v.HandleSwipeDown();
    EXPECT_TRUE(v.rolling());
    v.HandleSwipeDown();
    EXPECT_TRUE(v.rollQueuedNow());
    // The roll lasts 0.5 s, so it ends at step 25 or 26 and the queued one starts there. The same
    // number of steps again outlasts the second, which nothing follows.
    for (int i = 0; i < 26; ++i)
        Step(v, 0.02f); // 0.52 s: past the first roll
    EXPECT_TRUE(v.rolling());
    EXPECT_FALSE(v.rollQueuedNow());
    EXPECT_EQ(rollChanges, 3); // on, off, on again
    for (int i = 0; i < 26; ++i)
        Step(v, 0.02f);
    EXPECT_FALSE(v.rolling());
}

// With double jump the second swipe does not wait for the ground. It starts from the height
// reached so far and uses the second jump's data, whose height is 1.
TEST_F(VerticalMovementTest, DoubleJumpAtOnceFromTheCurrentHeight) {
    VerticalMovement v(gameData, runner);
    v.SetDoubleJump(true);
    v.HandleSwipeUp();
    TakeOff();
    Step(v, 0.02f);
    Step(v, 0.02f);
    const float height = runner.y;
    v.HandleSwipeUp();
    EXPECT_EQ(v.jumpCount(), 2);
    EXPECT_FLOAT_EQ(v.startHeight, height);
    EXPECT_FLOAT_EQ(v.jumpData().height, 1.0f);
    // Used up until the ground is touched again.
    v.HandleSwipeUp();
    EXPECT_EQ(v.jumpCount(), 2);
}

// Disable clears the jump and the speed, but the last offset stays as it was because DoUpdate no
// longer writes it. A caller must therefore not apply deltaPosition while the movement is
// disabled.
TEST_F(VerticalMovementTest, DisabledItNeitherMovesNorJumps) {
    VerticalMovement v(gameData, runner);
    v.HandleSwipeUp();
    Step(v, 0.02f);
    const float last = v.deltaPosition;
    v.Disable();
    EXPECT_EQ(v.jumpCount(), 0);
    EXPECT_EQ(v.verticalSpeed(), 0.0f);
    v.DoUpdate(0.02f);
    EXPECT_EQ(v.deltaPosition, last);
    v.StartJump();
    v.StartRoll();
    EXPECT_EQ(v.jumpCount(), 0);
    EXPECT_FALSE(v.rolling());
    v.Enable();
    // Enabled again, so that canJump alone is what holds the jump back.
    v.canJump = false;
    v.StartJump();
    EXPECT_EQ(v.jumpCount(), 0);
}

} // namespace
