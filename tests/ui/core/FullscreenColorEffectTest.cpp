// The full-screen flash: it runs its curve over its time, hides itself the
// frame after it completes, restarts on a second DoEffect and completes at
// once for a time of 0.
#include "ui/core/FullscreenColorEffect.h"

#include "engine/loop/ReplayClock.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Vellgate::UI::Core::FullscreenColorEffect;

// The runtime's replay clock is fed 0.25 and the curve falls in a straight line from 1 to 0, so
// the tests can read alpha as 1 minus progress after a known number of frames.
class FullscreenColorEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::ReplayClock>(std::vector<double>{0.25}));
        Engine::SceneObject* o = Engine::SceneObject::Create("Flash");
        group = o->AddComponent<Engine::CanvasGroup>();
        image = o->AddComponent<Engine::Image>();
        effect = o->AddComponent<FullscreenColorEffect>();
        effect->_group = group;
        effect->_image = image;
        effect->_color = {1, 0.5f, 0, 1};
        effect->_animationCurve = Engine::AnimationCurve::Linear(0, 1, 1, 0);
        // Hidden only after its fields are set, so DoEffect itself has to switch the object on.
        o->SetActive(false);
    }
    void TearDown() override {
        // The runtime is destroyed before the static time is cleared, the reverse of SetUp, so no
        // runtime is alive across the reset.
        runtime.reset();
        Engine::Time::Reset();
    }
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::CanvasGroup* group = nullptr;
    Engine::Image* image = nullptr;
    FullscreenColorEffect* effect = nullptr;
};

TEST_F(FullscreenColorEffectTest, RunsItsCurveThenHidesAndRestartsOnASecondCall) {
    effect->DoEffect();
    EXPECT_TRUE(effect->sceneObject()->activeSelf());
    EXPECT_EQ(image->color().g, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    // Two steps of 0.25 bring progress to 0.5, where the curve gives 1 - 0.5 = 0.5.
    runtime->RunFrames(2);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
    effect->DoEffect(); // restarts from the beginning
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    // Four steps from the restart reach 4 × 0.25 = 1. Had the second call carried on from 0.5, the
    // object would already be hidden by now.
    runtime->RunFrames(4);
    EXPECT_NEAR(group->alpha(), 0.0f, 1e-4f);
    EXPECT_TRUE(effect->sceneObject()->activeSelf());
    runtime->RunFrames(1);
    EXPECT_FALSE(effect->sceneObject()->activeSelf());
}

TEST_F(FullscreenColorEffectTest, ATimeOfZeroCompletesAtOnce) {
    // Progress and alpha are read before any frame runs, so the call itself must write the curve's
    // end value; hiding still waits for the next frame.
    effect->DoEffect(0.0f);
    EXPECT_FLOAT_EQ(effect->progress(), 1.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    runtime->RunFrames(1);
    EXPECT_FALSE(effect->sceneObject()->activeSelf());
}

} // namespace
