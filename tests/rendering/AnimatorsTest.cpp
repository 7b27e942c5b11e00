// The small animators: the clock's ping-pong and loop, its time scales,
// the phase from the instance id, the transform channels (a UI rectangle
// moving its anchored position, all channels off, speed 0), the colour
// animators, the delayed wiggle and the steady spin.

#include "engine/base/VectorUtil.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/loop/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "rendering/DelayedTransformAnimator.h"
#include "rendering/GraphicColorAnimator.h"
#include "rendering/MaterialColorAnimator.h"
#include "rendering/RotateAround.h"
#include "rendering/TransformAnimator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace Vellgate::Rendering;
using Mode = TimedAnimator::AnimationMode;

// Every frame lasts 0.25 s on the headless clock, so the expected values can be worked out by
// counting frames. Engine time and the animator's type-wide settings are static and outlive a
// test, which is why they are reset around each one.
class AnimatorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::HeadlessClock>(0.25));
        runtime->RunFrame(); // the engine's first frame time
    }
    void TearDown() override {
        // Comes first because a test may have installed a callback that captures one of its local
        // variables, and that variable is already gone here. Clearing it before the runtime is
        // torn down means no animator can call it.
        TimedAnimator::ResetTypeForTests();
        runtime.reset();
        Engine::Time::Reset();
    }
    // A position animator on its own object, woken at once.
    TransformAnimator* Mover(Engine::Transform* target, Mode mode) {
        // The source is the origin, so the position at fraction t is simply t times (4, 8, 2).
        // Tests that look only at the clock pass a null target, which leaves a null entry in the
        // target list.
        auto* animator = Engine::SceneObject::Create("Animator")->AddComponent<TransformAnimator>();
        animator->_movementAnimationMode = mode;
        animator->_movementSource = {0.0f, 0.0f, 0.0f};
        animator->_movementTarget = {4.0f, 8.0f, 2.0f};
        animator->setTargets({target});
        return animator;
    }
    std::unique_ptr<Engine::Runtime> runtime;
};

TEST_F(AnimatorsTest, GetTBouncesOrWraps) {
    auto* animator = Mover(nullptr, Mode::None);
    struct Row {
        float time;
        bool pingPong;
        float expected;
    };
    for (const Row row : {Row{0.0f, true, 0.0f}, Row{0.5f, true, 0.5f}, Row{1.0f, true, 1.0f}, Row{1.5f, true, 0.5f},
                          Row{2.0f, true, 0.0f}, Row{1.25f, false, 0.25f}}) {
        animator->_time = row.time;
        EXPECT_FLOAT_EQ(animator->GetT(1.0f, row.pingPong), row.expected) << row.time << " " << row.pingPong;
    }
}

TEST_F(AnimatorsTest, TheClockRunsOnItsTimeScale) {
    float gameScale = 0.0f;
    // The callback reads gameScale each time it is called, so later assignments to the variable
    // take effect without installing it again.
    TimedAnimator::InitializeType([&gameScale] { return gameScale; });
    auto* game = Mover(nullptr, Mode::Loop);
    game->_timeScaleMode = TimedAnimator::TimeScaleMode::GameTimeScale;
    auto* engine = Mover(nullptr, Mode::Loop);
    runtime->RunFrames(4);
    EXPECT_FLOAT_EQ(game->_time, 0.0f); // a game time scale of 0 freezes it
    EXPECT_FLOAT_EQ(engine->_time, 1.0f);
    gameScale = 2.0f;
    // Two frames of 0.25 s at game scale 2 add 1 s to the game clock and 0.5 s to the other one,
    // which goes from 1 to 1.5.
    runtime->RunFrames(2);
    EXPECT_FLOAT_EQ(game->_time, 1.0f);
    Engine::Time::setTimeScale(0.0f); // a paused engine freezes both
    runtime->RunFrames(2);
    EXPECT_FLOAT_EQ(engine->_time, 1.5f);
    // The game scale is still 2 here, yet the clock stands still. It multiplies the engine's
    // scaled time and does not replace it.
    EXPECT_FLOAT_EQ(game->_time, 1.0f);
}

TEST_F(AnimatorsTest, ThePhaseComesFromTheInstanceId) {
    // Stable for an id, inside one cycle, different between ids.
    EXPECT_EQ(TimedAnimator::PhaseFraction(12345), TimedAnimator::PhaseFraction(12345));
    int differing = 0;
    // Negative ids are included because a plain remainder of one would be negative and fall
    // outside the cycle.
    for (int id = -50; id < 50; ++id) {
        const double phase = TimedAnimator::PhaseFraction(id);
        EXPECT_GE(phase, 0.0);
        EXPECT_LT(phase, 1.0);
        // Compares neighbouring ids, which would make props visibly move in step if they shared a
        // phase. More than 95 of the 100 pairs must differ, leaving room for a few chance matches.
        if (phase != TimedAnimator::PhaseFraction(id + 1)) ++differing;
    }
    EXPECT_GT(differing, 95);

    Engine::SceneObject* o = Engine::SceneObject::Create("Prop");
    // Kept inactive so that adding the component does not wake it. The random offset is taken on
    // waking and depends on the speed, so the fields have to be filled in first.
    o->SetActive(false);
    auto* animator = o->AddComponent<TransformAnimator>();
    animator->_movementAnimationMode = Mode::Loop;
    animator->_movementSpeed = 0.5f; // a 2 s cycle
    animator->_randomizeTime = true;
    o->SetActive(true);
    // The offset is the id's fraction of one cycle in seconds: a fraction of 0.3 would start the 2
    // s cycle at 0.6 s.
    EXPECT_FLOAT_EQ(animator->_randomizedTime, static_cast<float>(TimedAnimator::PhaseFraction(o->instanceId()) * 2.0));
    EXPECT_FLOAT_EQ(animator->time(), animator->_randomizedTime);
}

TEST_F(AnimatorsTest, DurationIsTheLongestAnimatedChannel) {
    auto* animator = Mover(nullptr, Mode::None);
    EXPECT_EQ(animator->duration(), 0.0f); // every channel None
    animator->_movementAnimationMode = Mode::Loop;
    animator->_movementSpeed = 0.0f;
    animator->_scaleAnimationMode = Mode::PingPong;
    animator->_scaleSpeed = 0.25f;
    // A channel counts as 1 / speed, here 1 / 0.25 = 4 s. Ping-pong is not counted as the 8 s it
    // takes to go there and back, and the movement channel with speed 0 adds nothing.
    EXPECT_FLOAT_EQ(animator->duration(), 4.0f);
    animator->_scaleSpeed = 0.0f;
    EXPECT_EQ(animator->duration(), 0.0f); // speed 0 adds no cycle (no 1/0)
}

TEST_F(AnimatorsTest, ChannelsMoveTheirTargets) {
    Engine::SceneObject* plain = Engine::SceneObject::Create("Plain");
    plain->transform()->setLocalPosition({1.0f, 1.0f, 1.0f});
    // With the mode None the object has to stay at (1, 1, 1), although the animator's source is
    // the origin.
    auto* idle = Mover(plain->transform(), Mode::None);
    runtime->RunFrames(3);
    EXPECT_EQ(plain->transform()->localPosition(), (Engine::Vector3{1.0f, 1.0f, 1.0f}));

    idle->_movementAnimationMode = Mode::Loop;
    // Puts the clock back to a known start, whatever it did during the three idle frames. One
    // frame then gives t = 0.25 and the position (1, 2, 0.5).
    idle->_time = 0.0f;
    runtime->RunFrame(); // 0.25 of the cycle
    EXPECT_EQ(plain->transform()->localPosition(), (Engine::Vector3{1.0f, 2.0f, 0.5f}));

    Engine::SceneObject* ui = Engine::RectTransform::Create("Badge");
    auto* rect = dynamic_cast<Engine::RectTransform*>(ui->transform());
    ASSERT_NE(rect, nullptr);
    auto* mover = Mover(rect, Mode::Loop);
    // One more frame takes the time to 0.5, half of (4, 8, 2). For a UI rectangle x and y go to
    // the anchored position and z goes to the local position.
    mover->_time = 0.25f;
    runtime->RunFrame();
    EXPECT_EQ(rect->anchoredPosition(), (Engine::Vector2{2.0f, 4.0f}));
    EXPECT_FLOAT_EQ(rect->localPosition().z, 1.0f);
    mover->StopUpdate();
    runtime->RunFrame();
    EXPECT_EQ(rect->anchoredPosition(), (Engine::Vector2{2.0f, 4.0f}));

    auto* spinner = Mover(plain->transform(), Mode::None);
    // Continuous adds the source vector per second to the present value and has no end point. Two
    // frames of 0.25 s with a source of 1 add 0.5 to the x scale.
    spinner->_scaleAnimationMode = Mode::Continuous;
    spinner->_scaleSource = {1.0f, 0.0f, 0.0f};
    // Stops the first animator, so only the new one still drives this object.
    idle->StopUpdate();
    const float x = plain->transform()->localScale().x;
    runtime->RunFrames(2);
    EXPECT_FLOAT_EQ(plain->transform()->localScale().x, x + 0.5f);
}

TEST_F(AnimatorsTest, ColourAnimatorsWriteTheirTargets) {
    Engine::SceneObject* ui = Engine::RectTransform::Create("Glow");
    auto* image = ui->AddComponent<Engine::Image>();
    auto* graphic = Engine::SceneObject::Create("GraphicAnimator")->AddComponent<GraphicColorAnimator>();
    // The null entry has to be skipped without disturbing the image beside it.
    graphic->_targets = {image, nullptr};
    graphic->_animationMode = Mode::PingPong;
    graphic->_time = 0.5f;
    runtime->RunFrame(); // 0.75
    EXPECT_FLOAT_EQ(image->color().r, 0.75f);

    Engine::SceneObject* prop = Engine::SceneObject::Create("Prop");
    auto* renderer = prop->AddComponent<Engine::MeshRenderer>();
    Engine::SceneObject* holder = Engine::SceneObject::Create("MaterialAnimator");
    // Asleep until the property name and the reset flag are filled in, so that waking already sees
    // them.
    holder->SetActive(false);
    auto* material = holder->AddComponent<MaterialColorAnimator>();
    material->_targets = {renderer};
    material->_animationMode = Mode::Loop;
    material->_customPropertyName = "_GlowColor";
    material->_resetOnDisable = true;
    holder->SetActive(true);
    runtime->RunFrame();
    Engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    const int glow = Engine::Shader::PropertyToID("_GlowColor");
    EXPECT_FLOAT_EQ(block.GetColor(glow).g, 0.25f);
    material->setEnabled(false);
    // The block is a snapshot filled on request, so it has to be fetched again after the disable.
    // Green has then gone from 0.25 back to 0, as the reset flag asks.
    renderer->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetColor(glow).g, 0.0f);
}

TEST_F(AnimatorsTest, TheWiggleRestsThenSweepsEveryCycle) {
    Engine::SceneObject* o = Engine::SceneObject::Create("Wiggle");
    auto* wiggle = o->AddComponent<DelayedTransformAnimator>();
    wiggle->_delayBetweenAnimation = 1.0f;
    wiggle->_animationDuration = 0.5f;
    wiggle->_rotationMin = {0.0f, 0.0f, -10.0f};
    wiggle->_rotationMax = {0.0f, 0.0f, 10.0f};
    EXPECT_FLOAT_EQ(wiggle->totalTime(), 1.5f);
    std::vector<float> angles;
    for (int frame = 0; frame < 12; ++frame) {
        runtime->RunFrame();
        float z = o->transform()->localEulerAngles().z;
        // Euler angles may be reported between 0 and 360, where -10 reads as 350. Subtracting 360
        // restores the sign before the comparison, and rounding hides float noise.
        if (z > 180.0f) z -= 360.0f;
        angles.push_back(std::round(z));
    }
    // Frames see the timer at 0, 0.25, ... ; the cycle restarts after 1.5 s.
    EXPECT_EQ(angles, (std::vector<float>{0, 0, 0, 0, -10, 0, 10, 0, 0, 0, -10, 0}));
}

TEST_F(AnimatorsTest, RotateAroundTurnsFortyDegreesASecond) {
    Engine::SceneObject* o = Engine::SceneObject::Create("Fan");
    auto* fan = o->AddComponent<RotateAround>();
    EXPECT_EQ(fan->speed, 40.0f);
    runtime->RunFrames(2); // half a second
    // 40 degrees a second for 0.5 s gives 20 degrees, and the turn is about the y axis.
    EXPECT_NEAR(o->transform()->localEulerAngles().y, 20.0f, 1e-3f);
}

} // namespace
