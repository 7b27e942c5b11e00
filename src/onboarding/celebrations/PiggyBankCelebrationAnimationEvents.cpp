/*
 * Turns the named events of the animator's clips into this behaviour's own two events, so that
 * subscribers need not know the clip's function names.
 */
#include "onboarding/celebrations/PiggyBankCelebrationAnimationEvents.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::Onboarding {

void PiggyBankCelebrationAnimationEvents::Awake() {
    Engine::Behaviour::Awake();
    // The animator has to sit on this same object; without one nothing is subscribed here.
    auto* animator = sceneObject()->GetComponent<Engine::Animator>();
    if (!animator) return;
    _clipEvents = animator->animationEvent().Subscribe([this](const Engine::AnimatorController::Event& event) {
        if (event.functionName == OpenedEvent) TriggerOpenedEvent();
        else if (event.functionName == OpeningEndedEvent) TriggerOpeningEndedEvent();
    });
}

void PiggyBankCelebrationAnimationEvents::Reflect(Engine::TypeBuilder<PiggyBankCelebrationAnimationEvents>& t) {
    t.Name("PiggyBankCelebrationAnimationEvents").Base<Engine::Behaviour>();
}

} // namespace Vellgate::Onboarding
