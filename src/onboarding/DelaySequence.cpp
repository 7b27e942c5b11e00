/*
 * Waits by yielding a single timed wait, then ends.
 */
#include "onboarding/DelaySequence.h"

#include "engine/routines/WaitForSeconds.h"

namespace Vellgate::Onboarding {

Engine::Routine DelaySequence::Run() { co_yield Engine::WaitForSeconds(_delay); }

} // namespace Vellgate::Onboarding
