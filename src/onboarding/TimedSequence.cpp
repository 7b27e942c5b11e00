/*
 * Yields a single engine wait, so the step ends when it elapses.
 */
#include "onboarding/TimedSequence.h"

#include "engine/routines/WaitForSeconds.h"

namespace Vellgate::Onboarding {

Engine::Routine TimedSequence::Run() { co_yield Engine::WaitForSeconds(_duration); }

} // namespace Vellgate::Onboarding
