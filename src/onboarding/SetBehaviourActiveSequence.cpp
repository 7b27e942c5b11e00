/*
 * Keeps the component by handle and resolves it only when the step acts, as it may be destroyed
 * between the making of the step and its turn.
 */
#include "onboarding/SetBehaviourActiveSequence.h"

#include "engine/scene/Behaviour.h"

namespace Vellgate::Onboarding {

SetBehaviourActiveSequence::SetBehaviourActiveSequence(Engine::Behaviour* behaviour, bool targetState)
    : _behaviour(behaviour), _targetState(targetState) {}

void SetBehaviourActiveSequence::RunAction() {
    if (Engine::Behaviour* behaviour = _behaviour.get()) behaviour->setEnabled(_targetState);
}

} // namespace Vellgate::Onboarding
