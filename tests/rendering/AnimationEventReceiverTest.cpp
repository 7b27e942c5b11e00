// The runner model's clip events reach the runner's animation and the
// model's effects by their method names, through the model's receiver.
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "rendering/CharacterAnimation.h"
#include "rendering/CharacterAnimationEventReceiver.h"
#include "rendering/CharacterModelVFX.h"
#include "rendering/ToggleSceneObjectVFX.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::AnimatorController;
using namespace Vellgate::Rendering;

// One state playing a 1 s clip with the events given (time, name, int).
std::shared_ptr<AnimatorController> ControllerFiring(std::vector<AnimatorController::Event> events) {
    // The state finds its clip by the name "clip", so the two strings must stay equal. The events
    // are copied into the clip, and the caller's list is not needed afterwards.
    auto c = std::make_shared<AnimatorController>();
    c->clips = {std::make_shared<AnimatorController::Clip>(AnimatorController::Clip{"clip", 1.0f, false, events})};
    c->states = {{"Play", "clip", 1.0f, {}}};
    return c;
}

// Gives each effect an object of its own below the parent, so one can be switched without touching
// the other.
ToggleSceneObjectVFX* Effect(const char* name, Engine::Transform* parent) {
    Engine::SceneObject* o = Engine::SceneObject::Create(name, parent);
    return o->AddComponent<ToggleSceneObjectVFX>();
}

TEST(CharacterAnimationEventReceiverTest, TheModelsClipEventsReachTheAnimationAndTheModelsEffectsByName) {
    Engine::Runtime runtime;
    // Works on the runtime's loop through a pointer, so it is declared after the runtime and
    // destroyed before it.
    Engine::AnimationSystem system(&runtime.loop());
    auto* animation = Engine::SceneObject::Create("Runner")->AddComponent<CharacterAnimation>();
    int introEnded = 0;
    // Declared after the counter that the callback captures by reference, so the subscription is
    // destroyed first.
    auto sub = animation->OnCharacterIntroSequenceAnimationEnded().Subscribe([&] { ++introEnded; });

    // The model hangs below the runner, and the CharacterAnimation sits only on the runner. The
    // receiver on the model therefore has to look up the hierarchy for it, while the effects
    // component is on the model itself.
    Engine::SceneObject* model = Engine::SceneObject::Create("Model", animation->transform());
    auto* modelVFX = model->AddComponent<CharacterModelVFX>();
    modelVFX->_cocoonModelEffect = Effect("Cocoon", model->transform());
    modelVFX->_whirlWindEffect = Effect("Whirlwind", model->transform());
    auto* animator = model->AddComponent<Engine::Animator>();
    // The fourth value of an event is the integer handed to the method. 1 switches an effect on
    // and 0 switches it off; the 7 must also leave the whirlwind off, so a nonzero value is not
    // enough to switch it on. The event at 0.7 s has a name that the receiver does not handle, and
    // the one at 0.9 s must still arrive after it.
    animator->setRuntimeAnimatorController(ControllerFiring({{0.1f, "ToggleCocoonModelActive", 0.0f, 1, ""},
                                                             {0.2f, "ToggleWhirlwindEffectActive", 0.0f, 1, ""},
                                                             {0.5f, "ToggleCocoonModelActive", 0.0f, 0, ""},
                                                             {0.6f, "ToggleWhirlwindEffectActive", 0.0f, 7, ""},
                                                             {0.7f, "SomebodyElsesEvent", 0.0f, 1, ""},
                                                             {0.9f, "IntroSequenceAnimationEnded", 0.0f, 0, ""}}));
    // Added after the parts it refers to, since both lookups are checked straight away without
    // running a frame.
    auto* receiver = model->AddComponent<CharacterAnimationEventReceiver>();
    EXPECT_EQ(receiver->characterAnimation(), animation);
    EXPECT_EQ(receiver->characterModelVFX(), modelVFX);

    // The frame count is the number to run since the previous row, not a total: 9, 6, 18, 6 and 18
    // add up to 9, 15, 33, 39 and 57. The introEnded value is the running total of callbacks.
    struct Moment {
        int frames;
        bool cocoon, whirlwind;
        int introEnded;
    };
    // At 60 frames a second: after 0.15 s, 0.25 s, 0.55 s, 0.65 s and 0.95 s.
    for (const Moment& m : {Moment{9, true, false, 0}, Moment{6, true, true, 0}, Moment{18, false, true, 0},
                            Moment{6, false, false, 0}, Moment{18, false, false, 1}}) {
        // Each stop lies 0.05 s, or three frames, after the latest event it checks, so an event
        // landing a frame late does not upset the result.
        runtime.RunFrames(m.frames);
        EXPECT_EQ(modelVFX->_cocoonModelEffect->isPlaying(), m.cocoon);
        EXPECT_EQ(modelVFX->_whirlWindEffect->isPlaying(), m.whirlwind);
        EXPECT_EQ(introEnded, m.introEnded);
    }
}

TEST(CharacterAnimationEventReceiverTest, WithoutTheRunnersPartsTheEventsAreSkipped) {
    Engine::Runtime runtime;
    Engine::AnimationSystem system(&runtime.loop());
    // No parent and no effects component, so both lookups come back null and each event has
    // nothing to act on.
    Engine::SceneObject* model = Engine::SceneObject::Create("Model");
    auto* animator = model->AddComponent<Engine::Animator>();
    animator->setRuntimeAnimatorController(ControllerFiring(
        {{0.1f, "ToggleCocoonModelActive", 0.0f, 1, ""}, {0.2f, "IntroSequenceAnimationEnded", 0.0f, 0, ""}}));
    auto* receiver = model->AddComponent<CharacterAnimationEventReceiver>();
    EXPECT_EQ(receiver->characterAnimation(), nullptr);
    EXPECT_EQ(receiver->characterModelVFX(), nullptr);
    // 30 frames are 0.5 s, which carries the clip past both events at 0.1 s and 0.2 s.
    EXPECT_NO_THROW(runtime.RunFrames(30));
}

} // namespace
