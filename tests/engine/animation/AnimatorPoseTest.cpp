// An animator's clips posing the bones under its object: curves sampled
// between their keys, looping and held clips, the two clips of a
// cross-fade or a transition blended by its progress, bones no clip moves
// back at rest, and a steady pose that allocates nothing.
#include "allocation/AllocationCounter.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Animator;
using Engine::AnimatorController;
using Channel = AnimatorController::Channel;
using Mode = AnimatorController::Condition::Mode;

// A straight line between two keys (tangents set to the slope).
AnimatorController::Curve Line(std::string path, Channel channel, float t0, float v0, float t1, float v1) {
    const float slope = (v1 - v0) / (t1 - t0);
    return {std::move(path), channel, Engine::AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}})};
}

std::shared_ptr<AnimatorController::Clip> Clip(std::string name, float length, bool loop,
                                               std::vector<AnimatorController::Curve> curves) {
    auto clip = std::make_shared<AnimatorController::Clip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    clip->curves = std::move(curves);
    return clip;
}

// "swing" (loops, 1 s): the arm turns 0 -> 90 degrees about z and the hips
// rise 1 -> 2. "reach" (held, 0.5 s): the arm out to x 2 and turned 40
// degrees. "Swing" goes to "Reach" on "go" over 0.5 s.
std::shared_ptr<AnimatorController> MakeController() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"go", AnimatorController::ParameterType::Trigger}};
    c->clips = {Clip("swing", 1.0f, true,
                     {Line("Hips/Arm", Channel::LocalEulerAnglesZ, 0.0f, 0.0f, 1.0f, 90.0f),
                      Line("Hips", Channel::LocalPositionY, 0.0f, 1.0f, 1.0f, 2.0f)}),
                Clip("reach", 0.5f, false,
                     {Line("Hips/Arm", Channel::LocalPositionX, 0.0f, 2.0f, 0.5f, 2.0f),
                      Line("Hips/Arm", Channel::LocalEulerAnglesZ, 0.0f, 40.0f, 0.5f, 40.0f),
                      Line("Missing/Bone", Channel::LocalScaleX, 0.0f, 3.0f, 0.5f, 3.0f)})};
    c->states = {{"Swing", "swing", 1.0f, {{"Reach", {{Mode::If, "go"}}, false, 1.0f, 0.5f}}},
                 {"Reach", "reach", 1.0f, {}}};
    return c;
}

class AnimatorPoseTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        runtime = std::make_unique<Engine::Runtime>();
        system = std::make_unique<Engine::AnimationSystem>(&runtime->loop());
        Engine::SceneObject* model = Engine::SceneObject::Create("Model");
        hips = Engine::SceneObject::Create("Hips", model->transform())->transform();
        arm = Engine::SceneObject::Create("Arm", hips)->transform();
        arm->setLocalPosition({0.5f, 0.25f, 0.0f});
        animator = model->AddComponent<Animator>();
        animator->setRuntimeAnimatorController(MakeController());
    }
    void TearDown() override {
        system.reset();
        runtime.reset();
    }

    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::AnimationSystem> system;
    Animator* animator = nullptr;
    Engine::Transform* hips = nullptr;
    Engine::Transform* arm = nullptr;
};

TEST_F(AnimatorPoseTest, ABoneFollowsItsCurvesBetweenKeysAndALoopingClipWraps) {
    struct Row {
        float advance;
        float angle;
        float height;
    };
    // Times 0.25, 0.75, then 1.25 (a quarter into the second loop).
    for (const Row row : {Row{0.25f, 22.5f, 1.25f}, Row{0.5f, 67.5f, 1.75f}, Row{0.5f, 22.5f, 1.25f}}) {
        animator->Advance(row.advance);
        EXPECT_NEAR(arm->localEulerAngles().z, row.angle, 1e-3f);
        EXPECT_NEAR(hips->localPosition().y, row.height, 1e-5f);
    }
    // Axes no curve names keep their placement.
    EXPECT_NEAR(arm->localPosition().x, 0.5f, 1e-6f);
    EXPECT_NEAR(arm->localPosition().y, 0.25f, 1e-6f);
}

TEST_F(AnimatorPoseTest, ACrossFadeHalfwayBlendsTheTwoClipsAndBonesOnlyOneMovesWithTheirRest) {
    animator->Advance(0.25f); // swing: arm at 22.5 degrees, hips at 1.25
    animator->CrossFadeInFixedTime("Reach", 1.0f);
    animator->Advance(0.5f); // halfway; swing went on to 0.75 (67.5 degrees, 1.75)
    EXPECT_FLOAT_EQ(animator->transitionProgress(), 0.5f);
    EXPECT_NEAR(arm->localEulerAngles().z, (67.5f + 40.0f) / 2.0f, 1e-3f);
    // Only reach moves the arm along x (rest 0.5), only swing the hips (rest 0).
    EXPECT_NEAR(arm->localPosition().x, (0.5f + 2.0f) / 2.0f, 1e-5f);
    EXPECT_NEAR(hips->localPosition().y, 1.75f / 2.0f, 1e-5f);

    animator->Advance(0.5f); // the fade is over: reach alone, held at its end
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(arm->localEulerAngles().z, 40.0f, 1e-3f);
    EXPECT_NEAR(arm->localPosition().x, 2.0f, 1e-5f);
    EXPECT_NEAR(hips->localPosition().y, 0.0f, 1e-6f) << "no clip moves the hips: back at rest";
}

TEST_F(AnimatorPoseTest, ATransitionTakenByATriggerBlendsOverItsDuration) {
    animator->Advance(0.25f);
    animator->SetTrigger("go");
    // The transition is taken before the step: 0.25 s of its 0.5 s pass.
    animator->Advance(0.25f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Reach");
    EXPECT_FLOAT_EQ(animator->transitionProgress(), 0.5f);
    EXPECT_NEAR(arm->localEulerAngles().z, (45.0f + 40.0f) / 2.0f, 1e-3f);
}

TEST_F(AnimatorPoseTest, ADestroyedBoneIsSkippedAndASteadyPoseAllocatesNothing) {
    animator->Advance(0.1f);
    animator->CrossFadeInFixedTime("Reach", 0.5f);
    animator->Advance(0.1f);
    animator->CrossFadeInFixedTime("Swing", 0.5f);
    animator->Advance(0.1f);
    const long long before = Vellgate::Testing::AllocationCount();
    for (int frame = 0; frame < 60; ++frame)
        animator->Advance(1.0f / 60.0f);
    EXPECT_EQ(Vellgate::Testing::AllocationCount(), before);

    Engine::Object::Destroy(arm->sceneObject());
    animator->Advance(0.25f);
    // Swing was entered again and has played 1.35 s: a third past its second loop.
    EXPECT_NEAR(hips->localPosition().y, 1.35f, 1e-4f);
}

} // namespace
