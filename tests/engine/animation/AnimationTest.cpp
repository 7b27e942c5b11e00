// Legacy clips: sampling, wrap modes, play/stop and the animation phase.
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/base/Errors.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// x goes 0 -> 10 over one second; the child "Arm" grows from 1 to 3.
std::shared_ptr<AnimationClip> Slide(const char* name, WrapMode wrap) {
    auto clip = std::make_shared<AnimationClip>(name);
    // The empty path means the object that carries the animation; "Arm" below is looked up as a
    // child by name.
    clip->SetCurve("", "localPosition.x", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f));
    clip->SetCurve("Arm", "localScale.y", AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f));
    clip->setWrapMode(wrap);
    return clip;
}

// Drives a system that is given no frame loop, so time moves only by the amounts a test passes to
// Update. The runtime is declared before the system and is therefore destroyed after it.
class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = SceneObject::Create("Body");
        // The name and the parent must match the "Arm" path of the clip, or its scale curve finds
        // nothing to move.
        arm = SceneObject::Create("Arm", object->transform());
        animation = object->AddComponent<Animation>();
    }
    float x() const { return object->transform()->localPosition().x; }

    Runtime runtime;
    AnimationSystem system;
    SceneObject* object = nullptr;
    SceneObject* arm = nullptr;
    Animation* animation = nullptr;
};

TEST_F(AnimationTest, AdvancesAndPosesTheTree) {
    animation->AddClip(Slide("slide", WrapMode::Loop));
    ASSERT_TRUE(animation->Play("slide"));
    system.Update(0.25f);
    // A quarter of the way along, x is 0.25 * 10 = 2.5 and the arm is 1 + 0.25 * 2 = 1.5.
    EXPECT_FLOAT_EQ(x(), 2.5f);
    EXPECT_FLOAT_EQ(arm->transform()->localScale().y, 1.5f);
    AnimationState* state = (*animation)["slide"];
    ASSERT_NE(state, nullptr);
    EXPECT_FLOAT_EQ(state->normalizedTime(), 0.25f);

    // At double speed the next 0.25 s count as 0.5 s, which brings the clip to 0.75 and x to 7.5.
    state->setSpeed(2.0f);
    system.Update(0.25f);
    EXPECT_FLOAT_EQ(x(), 7.5f);
    state->setNormalizedTime(0.1f);
    // Setting the time does not pose the object by itself; Sample applies the pose without
    // advancing the clip.
    animation->Sample();
    EXPECT_FLOAT_EQ(x(), 1.0f);
}

TEST_F(AnimationTest, WrapModesAtTheEnd) {
    const struct {
        const char* name;
        WrapMode clipWrap;
        float x;
        bool playing;
    } cases[] = {
        {"default plays once", WrapMode::Default, 10.0f, false},      {"once", WrapMode::Once, 10.0f, false},
        {"clamp forever holds", WrapMode::ClampForever, 10.0f, true}, {"loop wraps", WrapMode::Loop, 2.5f, true},
        {"ping-pong comes back", WrapMode::PingPong, 7.5f, true},
    };
    // Each case runs 0.75 s and then 0.5 s, so the second step crosses the end at 1 s. At 1.25 s a
    // loop is back at 0.25, giving 2.5, and a ping-pong is on its way back at 0.75, giving 7.5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        animation->AddClip(Slide(c.name, c.clipWrap));
        ASSERT_TRUE(animation->Play(c.name));
        system.Update(0.75f);
        system.Update(0.5f);
        EXPECT_FLOAT_EQ(x(), c.x);
        EXPECT_EQ(animation->IsPlaying(c.name), c.playing);
        if (!c.playing) {
            // A clip that ended is rewound to 0, yet the object keeps the pose of the clip's end,
            // x = 10.
            EXPECT_FLOAT_EQ((*animation)[c.name]->time(), 0.0f);
        }
        // The looping and holding modes do not end on their own, so they are stopped before the
        // next case.
        animation->Stop();
    }
}

TEST_F(AnimationTest, PlayStopsTheOtherStates) {
    animation->AddClip(Slide("a", WrapMode::Loop));
    animation->AddClip(Slide("b", WrapMode::Loop));
    // The first clip added becomes the default one, which Play without a name starts.
    EXPECT_EQ(animation->clip()->name(), "a");
    animation->Play();
    system.Update(0.5f);
    animation->Play("b");
    EXPECT_FALSE(animation->IsPlaying("a"));
    // Starting "b" both stops and rewinds "a", which had reached 0.5.
    EXPECT_FLOAT_EQ((*animation)["a"]->time(), 0.0f);
    EXPECT_TRUE(animation->IsPlaying("b"));
    // An unknown name is refused before anything is stopped, so "b" goes on playing.
    EXPECT_FALSE(animation->Play("missing"));
    EXPECT_TRUE(animation->IsPlaying("b"));
    animation->Stop("b");
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ((*animation)["missing"], nullptr);
}

TEST_F(AnimationTest, BadClipsAndZeroLength) {
    AnimationClip clip("c");
    // Property names are checked when the curve is set: an unsupported property and an axis that a
    // position lacks both throw.
    EXPECT_THROW(clip.SetCurve("", "color.r", AnimationCurve()), ArgumentError);
    EXPECT_THROW(clip.SetCurve("", "localPosition.w", AnimationCurve()), ArgumentError);
    EXPECT_THROW(clip.setLength(-1.0f), ArgumentOutOfRangeError);
    EXPECT_THROW(animation->AddClip(nullptr), ArgumentNullError);

    // With no curves the length is zero, so a normalized time has nothing to be a share of and
    // reads as 0 whatever was set.
    animation->AddClip(std::make_shared<AnimationClip>("empty"));
    AnimationState* state = (*animation)["empty"];
    state->setNormalizedTime(0.5f);
    EXPECT_EQ(state->normalizedTime(), 0.0f);
    animation->Play("empty");
    system.Update(0.1f);
    // A clip of zero length is over at the first update.
    EXPECT_FALSE(animation->IsPlaying("empty"));
}

TEST(AnimationInFrameTest, RunsOnScaledTimeWhileEnabled) {
    Runtime runtime;
    // Given the loop, this system advances with the runtime's frames and needs no Update calls.
    AnimationSystem system(&runtime.loop());
    SceneObject* object = SceneObject::Create("Body");
    auto* animation = object->AddComponent<Animation>();
    animation->AddClip(Slide("slide", WrapMode::Loop));
    // Added after the component was enabled: nothing plays on its own.
    EXPECT_FALSE(animation->isPlaying());
    animation->Play();
    runtime.RunFrames(6); // 0.1 s
    EXPECT_NEAR(object->transform()->localPosition().x, 1.0f, 1e-4f);

    // Frames still run at time scale zero, but the clip gets no time and the pose stands still.
    Time::setTimeScale(0.0f);
    runtime.RunFrames(6);
    EXPECT_NEAR(object->transform()->localPosition().x, 1.0f, 1e-4f);
    Time::setTimeScale(1.0f);

    animation->setEnabled(false);
    runtime.RunFrames(6);
    EXPECT_NEAR(object->transform()->localPosition().x, 1.0f, 1e-4f);
    // The clip resumes from 0.1 s where it was left, so another 0.1 s brings x to 2 without a new
    // Play.
    animation->setEnabled(true);
    runtime.RunFrames(6);
    EXPECT_NEAR(object->transform()->localPosition().x, 2.0f, 1e-4f);
    EXPECT_EQ(system.count(), 1);
    Object::Destroy(object);
    // Destroy does not take the component out at once in a way the test relies on; the count is
    // read after one more frame.
    runtime.RunFrame();
    EXPECT_EQ(system.count(), 0);
    // The time settings are static and would otherwise carry over into later tests.
    Time::Reset();
}

} // namespace
