/*
 * Listens, from Awake on, to the Animator on the same object and passes the matching clip event to
 * the guard. Without an Animator there, nothing is subscribed and only direct calls reach the
 * guard.
 */
#include "run/guard/GuardAnimationEventReceiver.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "run/guard/CharacterFollowerGuard.h"

namespace Vellgate::Run::Guard {

void GuardAnimationEventReceiver::Reflect(Engine::TypeBuilder<GuardAnimationEventReceiver>& t) {
    t.Name("GuardAnimationEventReceiver")
        .Field("_characterFollowerGuard", &GuardAnimationEventReceiver::_characterFollowerGuard);
}

// The copy constructor takes over the source's guard pointer, so it goes through the clone map
// here. The subscription is not copied.
void GuardAnimationEventReceiver::OnCloned(const Engine::CloneMap& map) {
    _characterFollowerGuard = map.Map(_characterFollowerGuard);
}

void GuardAnimationEventReceiver::Awake() {
    if (auto* animator = GetComponent<Engine::Animator>())
        _animationEvents = animator->animationEvent().Subscribe([this](const Engine::AnimatorController::Event& e) {
            if (e.functionName == "ToggleGuardRopeActive") ToggleGuardRopeActive(e.intParameter);
        });
}

void GuardAnimationEventReceiver::ToggleGuardRopeActive(int value) {
    if (_characterFollowerGuard) _characterFollowerGuard->ToggleRopeModelActive(value == 1);
}

} // namespace Vellgate::Run::Guard
