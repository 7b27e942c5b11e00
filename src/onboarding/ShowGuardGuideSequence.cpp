/*
 * Plays a guide message that the sequence does not wait for: Setup readies the guide, Run starts
 * the message and then only sits out the delay.
 */
#include "onboarding/ShowGuardGuideSequence.h"

#include "engine/routines/WaitForSeconds.h"
#include "ui/presentation/CharacterGuide.h"

namespace Vellgate::Onboarding {

ShowGuardGuideSequence::ShowGuardGuideSequence(std::string message, std::string title, float sequenceDelay,
                                               bool runInParallel, UI::Presentation::CharacterGuide* customGuide,
                                               std::vector<Engine::SceneObject*> objects)
    : GuideMessageSequence(Which::GuardGuide, customGuide, runInParallel, std::move(message), std::move(title),
                           sequenceDelay, std::move(objects)) {}

// The guide is made active here and not in Run, so Run can go straight to ShowMessage.
void ShowGuardGuideSequence::Setup(UI::Core::OnboardingReferences* references) {
    if (auto* guide = Resolve(references)) {
        ActivateGuide(true);
        guide->Hide(true);
    }
}

// The handle is stored but not yielded, so the delay counts from the start of the animation;
// without a guide the delay still runs.
Engine::Routine ShowGuardGuideSequence::Run() {
    if (auto* guide = this->guide()) _currentGuideRoutine = guide->ShowMessage(_message, _title, false, _objects);
    co_yield Engine::WaitForSeconds(_sequenceDelay);
}

void ShowGuardGuideSequence::SetToEnd() {
    if (auto* guide = this->guide()) _currentGuideRoutine = guide->ShowMessage(_message, _title, true, _objects);
}

} // namespace Vellgate::Onboarding
