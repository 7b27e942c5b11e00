/*
 * Resolves the guide that a step drives and keeps it in a handle for the step's later calls.
 * Resolve has to run first: until then guide() is null, and activating or stopping does nothing.
 */
#include "onboarding/GuideSequenceBase.h"

#include "engine/scene/SceneObject.h"
#include "ui/core/OnboardingReferences.h"
#include "ui/presentation/CharacterGuide.h"

namespace Vellgate::Onboarding {

GuideSequenceBase::GuideSequenceBase(Which which, UI::Presentation::CharacterGuide* customGuide, bool runInParallel)
    : AbstractSequence(runInParallel), _which(which), _customGuide(customGuide) {}

UI::Presentation::CharacterGuide* GuideSequenceBase::guide() const { return _guide.get(); }
UI::Presentation::CharacterGuide* GuideSequenceBase::customGuide() const { return _customGuide.get(); }

// A living custom guide wins over the view's guides, even when references is null. A null result
// is stored as well, replacing a guide found earlier.
UI::Presentation::CharacterGuide* GuideSequenceBase::Resolve(UI::Core::OnboardingReferences* references) {
    UI::Presentation::CharacterGuide* guide = _customGuide.get();
    if (!guide && references)
        guide = _which == Which::CharacterGuide ? references->characterGuide() : references->guardGuide();
    _guide = guide;
    return guide;
}

void GuideSequenceBase::ActivateGuide(bool value) {
    if (UI::Presentation::CharacterGuide* guide = _guide.get()) guide->sceneObject()->SetActive(value);
}

void GuideSequenceBase::StopOwnRoutine() {
    if (UI::Presentation::CharacterGuide* guide = _guide.get()) guide->StopAnimation(_currentGuideRoutine);
    // Cleared even without a guide, so an old handle is not stopped twice.
    _currentGuideRoutine = {};
}

} // namespace Vellgate::Onboarding
