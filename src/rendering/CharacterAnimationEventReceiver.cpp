/*
 * Relays events from the clips of the animator on this object to components further up the
 * hierarchy. Both targets are looked up once, on waking, and kept as handles; each relay asks its
 * handle again and does nothing when it yields null.
 */
#include "rendering/CharacterAnimationEventReceiver.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "rendering/CharacterAnimation.h"
#include "rendering/CharacterModelVFX.h"

#include <string_view>

namespace Vellgate::Rendering {

void CharacterAnimationEventReceiver::Reflect(Engine::TypeBuilder<CharacterAnimationEventReceiver>& t) {
    t.Name("CharacterAnimationEventReceiver");
}

CharacterAnimation* CharacterAnimationEventReceiver::characterAnimation() const { return _characterAnimation.get(); }
CharacterModelVFX* CharacterAnimationEventReceiver::characterModelVFX() const { return _characterModelVFX.get(); }

// The handles are filled before the subscription is made, so an event cannot arrive while they are
// still unset. Without an animator on this object nothing is subscribed, but the public relay
// methods still work when called directly.
void CharacterAnimationEventReceiver::Awake() {
    // The model may carry the runner's effects on its own root, the
    // animation sits on the runner above it; both count as ancestors.
    _characterAnimation = GetComponentInParent<CharacterAnimation>(true);
    _characterModelVFX = GetComponentInParent<CharacterModelVFX>(true);
    if (auto* animator = GetComponent<Engine::Animator>())
        _animationEvents = animator->animationEvent().Subscribe(
            [this](const Engine::AnimatorController::Event& e) { OnAnimationEvent(e); });
}

void CharacterAnimationEventReceiver::OnAnimationEvent(const Engine::AnimatorController::Event& e) {
    const std::string_view name = e.functionName;
    // Names must match exactly, including case. The intro name is the constant shared with
    // CharacterAnimation, while the other two are spelled out only here.
    if (name == CharacterAnimation::IntroSequenceAnimationEndedEvent) IntroSequenceAnimationEnded();
    else if (name == "ToggleCocoonModelActive") ToggleCocoonModelActive(e.intParameter);
    else if (name == "ToggleWhirlwindEffectActive") ToggleWhirlwindEffectActive(e.intParameter);
}

void CharacterAnimationEventReceiver::IntroSequenceAnimationEnded() {
    if (CharacterAnimation* animation = _characterAnimation.get()) animation->IntroSequenceAnimationEnded();
}

// Just 1 switches on: 0, 2 and -1 all switch off.
void CharacterAnimationEventReceiver::ToggleCocoonModelActive(int value) {
    if (CharacterModelVFX* vfx = _characterModelVFX.get()) vfx->ToggleCocoonModelActive(value == 1);
}

void CharacterAnimationEventReceiver::ToggleWhirlwindEffectActive(int value) {
    if (CharacterModelVFX* vfx = _characterModelVFX.get()) vfx->ToggleWhirlWindEffectActive(value == 1);
}

} // namespace Vellgate::Rendering
