#pragma once
// Sits on the runner's model beside its Animator and hands the events the
// model's clips raise, by their method names, to the runner's animation and
// to the model's own effects, both found among its ancestors when it wakes
// (the model is made under the runner):
//   "IntroSequenceAnimationEnded"  → CharacterAnimation.IntroSequenceAnimationEnded
//   "ToggleCocoonModelActive"      → the cocoon model on for 1, off otherwise
//   "ToggleWhirlwindEffectActive"  → the whirlwind on for 1, off otherwise
// Other names are not for it. A missing receiver side is skipped.

#include "engine/animation/AnimatorController.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Rendering {

class CharacterAnimation;
class CharacterModelVFX;

class CharacterAnimationEventReceiver : public Engine::Behaviour {
public:
    CharacterAnimationEventReceiver() = default;
    // Nothing to copy: a copy finds its own when it wakes.
    CharacterAnimationEventReceiver(const CharacterAnimationEventReceiver& other) : Engine::Behaviour(other) {}

    static void Reflect(Engine::TypeBuilder<CharacterAnimationEventReceiver>& t);

    void IntroSequenceAnimationEnded();
    void ToggleCocoonModelActive(int value);
    void ToggleWhirlwindEffectActive(int value);

    CharacterAnimation* characterAnimation() const;
    CharacterModelVFX* characterModelVFX() const;

protected:
    void Awake() override;

private:
    void OnAnimationEvent(const Engine::AnimatorController::Event& e);

    Engine::Handle<CharacterAnimation> _characterAnimation;
    Engine::Handle<CharacterModelVFX> _characterModelVFX;
    Engine::Subscription _animationEvents;
};

} // namespace Vellgate::Rendering
