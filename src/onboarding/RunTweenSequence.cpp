/*
 * Drives one tween through the life of a step. A null tween is accepted: Run then ends at once and
 * the other steps are skipped.
 */
#include "onboarding/RunTweenSequence.h"

#include "engine/tween/Tween.h"

namespace Vellgate::Onboarding {

RunTweenSequence::RunTweenSequence(std::shared_ptr<Engine::Tween> tween, bool runInParallel, bool backwards)
    : AbstractSequence(runInParallel), _tween(std::move(tween)), _backwards(backwards) {
    // Keeps the tween from playing before the step's turn comes.
    if (_tween) _tween->Pause();
}

void RunTweenSequence::Setup(UI::Core::OnboardingReferences*) {
    if (_tween) _tween->Rewind();
}

Engine::Routine RunTweenSequence::Run() {
    if (!_tween) co_return;
    if (_backwards) _tween->PlayBackwards();
    else _tween->PlayForward();
    // Yielding the tween holds this routine, and a sequence awaiting it, until the tween ends.
    co_yield _tween;
}

void RunTweenSequence::SetToEnd() {
    if (_tween) _tween->Complete();
}

} // namespace Vellgate::Onboarding
