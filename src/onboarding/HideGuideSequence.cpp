/*
 * Hides the character guide and switches its object off once the hide is over. Setup must resolve
 * the guide first; without one, Run ends without yielding.
 */
#include "onboarding/HideGuideSequence.h"

#include "engine/routines/WaitForSeconds.h"
#include "ui/presentation/CharacterGuide.h"

namespace Vellgate::Onboarding {

HideGuideSequence::HideGuideSequence(UI::Presentation::CharacterGuide* customGuide, bool runInParallel, bool instant)
    : GuideSequenceBase(Which::CharacterGuide, customGuide, runInParallel), _instant(instant) {}

void HideGuideSequence::Setup(UI::Core::OnboardingReferences* references) { Resolve(references); }

Engine::Routine HideGuideSequence::Run() {
    if (auto* guide = this->guide()) {
        _currentGuideRoutine = guide->Hide(_instant);
        // An empty handle means there is no animation to await, so the step yields once instead.
        if (_currentGuideRoutine) co_yield _currentGuideRoutine;
        else co_yield nullptr;
    }
    ActivateGuide(false);
}

void HideGuideSequence::SetToEnd() {
    if (auto* guide = this->guide()) _currentGuideRoutine = guide->Hide(true);
}

} // namespace Vellgate::Onboarding
