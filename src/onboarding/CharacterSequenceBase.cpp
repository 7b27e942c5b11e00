/*
 * Gives character steps their guide and tracks the animation they start on it. Setup selects the
 * guide by side, Prepare clears the way for a new animation, and a step can then store its routine
 * in _currentGuideRoutine and wait for it through Await.
 */
#include "onboarding/CharacterSequenceBase.h"

#include "engine/scene/SceneObject.h"
#include "ui/core/OnboardingReferences.h"
#include "ui/presentation/CharacterGuide.h"

namespace Vellgate::Onboarding {

void CharacterSequenceBase::Setup(UI::Core::OnboardingReferences* references) {
    if (!references) {
        _guide = nullptr;
        return;
    }
    _guide = _side == UI::Presentation::ShowSide::Right ? references->characterGuide() : references->guardGuide();
}

UI::Presentation::CharacterGuide* CharacterSequenceBase::guide() const { return _guide.get(); }

UI::Presentation::CharacterGuide* CharacterSequenceBase::Prepare(bool activate) {
    UI::Presentation::CharacterGuide* guide = _guide.get();
    if (!guide) return nullptr;
    if (activate) guide->sceneObject()->SetActive(true);
    guide->StopAnimation(_currentGuideRoutine);
    // Emptied so that Await cannot wait on the routine just stopped.
    _currentGuideRoutine = {};
    return guide;
}

Engine::Routine CharacterSequenceBase::Await() {
    if (_currentGuideRoutine) co_yield _currentGuideRoutine;
}

} // namespace Vellgate::Onboarding
