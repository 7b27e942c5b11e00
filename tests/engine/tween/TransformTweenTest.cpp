// Designer-curve eases and the tweens of a transform's local placement:
// what the triggered obstacle movers rely on (the curve's own end, the
// shortest turn, a kill that stops where it is, a destroyed transform).
#include "engine/base/AnimationCurve.h"
#include "engine/base/VectorUtil.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Runs tweens against a float and against a real transform, stepping the manager by hand and
// comparing the value part way and at the end. The Runtime member comes first because the scene
// object is created in it, and the transform reference is bound through the object pointer
// declared just above it. The later tests cover how a tween ends early, by a kill or with its
// target destroyed, and the refusal of a negative duration.
class TransformTweenTest : public ::testing::Test {
protected:
    Runtime runtime;
    TweenManager tweens;
    SceneObject* object = SceneObject::Create("Mover");
    Transform& transform = *object->transform();
};

TEST_F(TransformTweenTest, DesignerCurveShapesTheValueAndEndsOnItsOwnLastValue) {
    float value = 0.0f;
    int completes = 0;
    // Rises to 2 at half time and settles at 0.5: overshoot and an end off 1.
    AnimationCurve curve{{0.0f, 0.0f}, {0.5f, 2.0f}, {1.0f, 0.5f}};
    auto t = tweens.To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 2.0f);
    t->SetEase(curve).OnComplete([&] { ++completes; });
    tweens.Update(1.0f, 1.0f);
    // One of two seconds is half time, where the curve gives 2, so the value is 0 + 10 * 2 = 20,
    // beyond the end value.
    EXPECT_NEAR(value, 20.0f, 1e-4f);
    tweens.Update(1.5f, 1.5f);
    // The step overshoots the duration, yet the value stops at the curve's last key: 10 * 0.5 = 5,
    // not 10.
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    EXPECT_EQ(completes, 1);
    // A standard ease afterwards drops the curve.
    t->SetEase(Ease::Linear);
    EXPECT_EQ(t->easeCurve(), nullptr);
}

TEST_F(TransformTweenTest, LocalMoveAndRotateRunTogetherToTheirEnds) {
    transform.setLocalPosition({1.0f, 0.0f, 0.0f});
    auto move = tweens.LocalMove(transform, {1.0f, 4.0f, 0.0f}, 1.0f);
    auto turn = tweens.LocalRotate(transform, {0.0f, 90.0f, 0.0f}, 2.0f);
    move->SetEase(Ease::Linear);
    turn->SetEase(AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    tweens.Update(0.5f, 0.5f);
    EXPECT_NEAR(transform.localPosition().y, 2.0f, 1e-4f);
    // The turn lasts twice as long as the move, so after half a second it is a quarter done: 90 /
    // 4 = 22.5 degrees.
    EXPECT_NEAR(Angle(transform.localRotation(), Euler(0.0f, 22.5f, 0.0f)), 0.0f, 0.05f);
    tweens.Update(2.0f, 2.0f);
    EXPECT_NEAR(transform.localPosition().y, 4.0f, 1e-4f);
    EXPECT_NEAR(Angle(transform.localRotation(), Euler(0.0f, 90.0f, 0.0f)), 0.0f, 0.05f);
    EXPECT_TRUE(move->isComplete());
    EXPECT_TRUE(turn->isComplete());
}

TEST_F(TransformTweenTest, RotationTakesTheShortestWay) {
    // From 350 to 10 is 20 degrees by way of 0 but 340 the other way; half of the short turn ends
    // at 0.
    transform.setLocalEulerAngles({0.0f, 350.0f, 0.0f});
    auto turn = tweens.LocalRotate(transform, {0.0f, 10.0f, 0.0f}, 1.0f);
    turn->SetEase(Ease::Linear);
    tweens.Update(0.5f, 0.5f);
    // Through 0, not back round through 180.
    EXPECT_NEAR(Angle(transform.localRotation(), QuaternionIdentity), 0.0f, 0.05f);
}

TEST_F(TransformTweenTest, KillByTransformStopsWhereItIsWithoutCompleting) {
    int completes = 0;
    auto move = tweens.LocalMove(transform, {0.0f, 0.0f, 10.0f}, 1.0f);
    move->SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    tweens.LocalRotate(transform, {90.0f, 0.0f, 0.0f}, 1.0f);
    tweens.Update(0.25f, 0.25f);
    EXPECT_TRUE(tweens.IsTweening(&transform));
    // The transform is the key for both tweens, so one call ends the move and the turn and returns
    // 2.
    EXPECT_EQ(tweens.Kill(&transform), 2);
    tweens.Update(1.0f, 1.0f);
    // A quarter of the way to 10 is 2.5, and the later update must not change it.
    EXPECT_NEAR(transform.localPosition().z, 2.5f, 1e-4f);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(tweens.IsTweening(&transform));
}

TEST_F(TransformTweenTest, DestroyedTransformEndsItsTweenUntouched) {
    auto move = tweens.LocalMove(transform, {0.0f, 0.0f, 10.0f}, 1.0f);
    tweens.Update(0.25f, 0.25f);
    Object::Destroy(object);
    // The tween finds its target gone on this update and ends without counting as complete.
    tweens.Update(0.25f, 0.25f);
    EXPECT_FALSE(move->isActive());
    EXPECT_FALSE(move->isComplete());
}

TEST_F(TransformTweenTest, BadDurationIsRefused) {
    EXPECT_THROW(tweens.LocalMove(transform, {}, -1.0f), ArgumentOutOfRangeError);
}

} // namespace
