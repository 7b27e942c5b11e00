/*
 * Plays a message change on the character guide as two waits in a row, first the change routine,
 * then the delay. Setup resolves the guide that Run and SetToEnd later read. Both of these stop
 * the step's own routine before they start a new change and keep the new handle for the next stop.
 */
#include "onboarding/ChangeGuideMessageSequence.h"

#include "engine/routines/WaitForSeconds.h"
#include "ui/presentation/CharacterGuide.h"

namespace Vellgate::Onboarding {

ChangeGuideMessageSequence::ChangeGuideMessageSequence(std::string message, std::string title, bool instant,
                                                       std::vector<Engine::SceneObject*> objects, float sequenceDelay,
                                                       bool runInParallel)
    : GuideMessageSequence(Which::CharacterGuide, nullptr, runInParallel, std::move(message), std::move(title),
                           sequenceDelay, std::move(objects)),
      _instant(instant) {}

void ChangeGuideMessageSequence::Setup(UI::Core::OnboardingReferences* references) {
    if (auto* guide = Resolve(references)) {
        ActivateGuide(true);
        guide->Hide(true);
    }
}

Engine::Routine ChangeGuideMessageSequence::Run() {
    if (auto* guide = this->guide()) {
        StopOwnRoutine();
        _currentGuideRoutine = guide->ChangeMessage(_message, _title, _instant, _objects);
        // An empty handle leaves nothing to wait for, so the step goes straight to the delay.
        if (_currentGuideRoutine) co_yield _currentGuideRoutine;
    }
    co_yield Engine::WaitForSeconds(_sequenceDelay);
}

void ChangeGuideMessageSequence::SetToEnd() {
    auto* guide = this->guide();
    if (!guide) return;
    // Run's change may still be in progress here; it is stopped before the instant one replaces
    // it.
    StopOwnRoutine();
    _currentGuideRoutine = guide->ChangeMessage(_message, _title, true, _objects);
}

} // namespace Vellgate::Onboarding
