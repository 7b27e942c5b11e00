/*
 * Drives the guard guide through a message change whose routine is kept in _currentGuideRoutine
 * but never yielded. Setup has to come first, because it resolves the guide that the other two
 * methods fetch through guide(). Run and SetToEnd make the same ChangeMessage call and differ only
 * in the instant argument.
 */
#include "onboarding/ChangeGuardGuideMessageSequence.h"

#include "engine/routines/WaitForSeconds.h"
#include "ui/presentation/CharacterGuide.h"

namespace Vellgate::Onboarding {

ChangeGuardGuideMessageSequence::ChangeGuardGuideMessageSequence(std::string message, std::string title, bool instant,
                                                                 std::vector<Engine::SceneObject*> objects,
                                                                 float sequenceDelay, bool runInParallel)
    : GuideMessageSequence(Which::GuardGuide, nullptr, runInParallel, std::move(message), std::move(title),
                           sequenceDelay, std::move(objects)),
      _instant(instant) {}

void ChangeGuardGuideMessageSequence::Setup(UI::Core::OnboardingReferences* references) {
    if (auto* guide = Resolve(references)) {
        ActivateGuide(true);
        guide->Hide(true);
    }
}

Engine::Routine ChangeGuardGuideMessageSequence::Run() {
    // The handle is stored, not awaited, so the delay below alone sets the step's length. Without
    // a guide that delay still runs.
    if (auto* guide = this->guide()) _currentGuideRoutine = guide->ChangeMessage(_message, _title, _instant, _objects);
    co_yield Engine::WaitForSeconds(_sequenceDelay);
}

void ChangeGuardGuideMessageSequence::SetToEnd() {
    if (auto* guide = this->guide()) _currentGuideRoutine = guide->ChangeMessage(_message, _title, true, _objects);
}

} // namespace Vellgate::Onboarding
