/*
 * Polls a predicate once a frame; an empty one ends the step at once.
 */
#include "onboarding/WaitWhileSequence.h"

namespace Vellgate::Onboarding {

Engine::Routine WaitWhileSequence::Run() {
    while (_waitWhile && _waitWhile())
        co_yield nullptr;
}

} // namespace Vellgate::Onboarding
