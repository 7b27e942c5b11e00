/*
 * Gives single-frame steps an empty routine, as their work is in RunAction.
 */
#include "onboarding/SingleFrameSequence.h"

namespace Vellgate::Onboarding {

Engine::Routine SingleFrameSequence::Run() { co_return; }

} // namespace Vellgate::Onboarding
