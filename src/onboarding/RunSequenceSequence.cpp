/*
 * Hands the tween sequence to RunTweenSequence as a plain tween; Sequence.h is included because
 * that pointer conversion needs the complete type.
 */
#include "onboarding/RunSequenceSequence.h"

#include "engine/tween/Sequence.h"

namespace Vellgate::Onboarding {

RunSequenceSequence::RunSequenceSequence(std::shared_ptr<Engine::Sequence> sequence, bool runInParallel, bool backwards)
    : RunTweenSequence(std::move(sequence), runInParallel, backwards) {}

} // namespace Vellgate::Onboarding
