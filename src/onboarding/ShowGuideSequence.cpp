/*
 * Shows a guide message and holds the sequence through its animation and a further delay, with
 * _currentGuideRoutine shared by Run and SetToEnd so that either can replace what was started
 * before.
 */
#include "onboarding/ShowGuideSequence.h"

#include "engine/routines/WaitForSeconds.h"
#include "ui/presentation/CharacterGuide.h"

namespace Vellgate::Onboarding {

ShowGuideSequence::ShowGuideSequence(std::string message, std::string title, float sequenceDelay, bool runInParallel,
                                     UI::Presentation::CharacterGuide* customGuide,
                                     std::vector<Engine::SceneObject*> objects)
    : GuideMessageSequence(Which::CharacterGuide, customGuide, runInParallel, std::move(message), std::move(title),
                           sequenceDelay, std::move(objects)) {}

void ShowGuideSequence::Setup(UI::Core::OnboardingReferences* references) {
    if (auto* guide = Resolve(references)) guide->Hide(true);
}

Engine::Routine ShowGuideSequence::Run() {
    auto* guide = this->guide();
    if (guide) {
        ActivateGuide(true);
        // Has to come before the assignment below, which overwrites the stored handle.
        StopOwnRoutine();
        _currentGuideRoutine = guide->ShowMessage(_message, _title, false, _objects);
        // The two waits add up: a 1 second animation and a delay of 0.5 take about 1.5 seconds.
        if (_currentGuideRoutine) co_yield _currentGuideRoutine;
    }
    // Outside the if, so a step without a guide still takes its delay.
    co_yield Engine::WaitForSeconds(_sequenceDelay);
}

void ShowGuideSequence::SetToEnd() {
    auto* guide = this->guide();
    if (!guide) return;
    StopOwnRoutine();
    _currentGuideRoutine = guide->ShowMessage(_message, _title, true, _objects);
}

} // namespace Vellgate::Onboarding
