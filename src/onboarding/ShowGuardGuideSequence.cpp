#include "onboarding/ShowGuardGuideSequence.h"

#include "engine/routines/WaitForSeconds.h"
#include "ui/presentation/CharacterGuide.h"

namespace Vellgate::Onboarding {

ShowGuardGuideSequence::ShowGuardGuideSequence(std::string message, std::string title, float sequenceDelay,
                                               bool runInParallel, UI::Presentation::CharacterGuide* customGuide,
                                               std::vector<Engine::SceneObject*> objects)
    : GuideSequenceBase(Which::GuardGuide, customGuide, runInParallel), _message(std::move(message)),
      _title(std::move(title)), _sequenceDelay(sequenceDelay), _objects(std::move(objects)) {}

void ShowGuardGuideSequence::Setup(UI::Core::OnboardingReferences* references) {
    if (auto* guide = Resolve(references)) {
        ActivateGuide(true);
        guide->Hide(true);
    }
}

Engine::Routine ShowGuardGuideSequence::Run() {
    if (auto* guide = this->guide()) _currentGuideRoutine = guide->ShowMessage(_message, _title, false, _objects);
    co_yield Engine::WaitForSeconds(_sequenceDelay);
}

void ShowGuardGuideSequence::SetToEnd() {
    if (auto* guide = this->guide()) _currentGuideRoutine = guide->ShowMessage(_message, _title, true, _objects);
}

} // namespace Vellgate::Onboarding
