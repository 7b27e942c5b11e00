/*
 * Starts the guard guide's hide and switches its object off after a fixed delay. Setup must come
 * before Run, since it resolves the guide.
 */
#include "onboarding/HideGuardGuideSequence.h"

#include "engine/routines/WaitForSeconds.h"
#include "ui/presentation/CharacterGuide.h"

namespace Vellgate::Onboarding {

HideGuardGuideSequence::HideGuardGuideSequence(float sequenceDelay, UI::Presentation::CharacterGuide* customGuide,
                                               bool runInParallel)
    : GuideSequenceBase(Which::GuardGuide, customGuide, runInParallel), _sequenceDelay(sequenceDelay) {}

void HideGuardGuideSequence::Setup(UI::Core::OnboardingReferences* references) { Resolve(references); }

Engine::Routine HideGuardGuideSequence::Run() {
    if (auto* guide = this->guide()) _currentGuideRoutine = guide->Hide(false);
    // The delay runs alongside the hide animation, so it must be at least as long for the
    // animation to be seen whole.
    co_yield Engine::WaitForSeconds(_sequenceDelay);
    ActivateGuide(false);
}

void HideGuardGuideSequence::SetToEnd() {
    if (auto* guide = this->guide()) _currentGuideRoutine = guide->Hide(true);
}

} // namespace Vellgate::Onboarding
