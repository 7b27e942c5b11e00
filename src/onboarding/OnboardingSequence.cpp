#include "onboarding/OnboardingSequence.h"

#include "core/app/RoutineUtil.h"
#include "onboarding/AbstractSequence.h"
#include "onboarding/SingleFrameSequence.h"

namespace Vellgate::Onboarding {

namespace {

// A parallel step outlives the sequence's own run: the screen may drop its
// handle, and with it the sequence and its steps, while the step still
// runs. Its routine holds the step so that it never resumes on a freed one.
Engine::Routine RunHoldingStep(std::shared_ptr<AbstractSequence> step) { co_yield step->Run(); }

} // namespace

OnboardingSequence::OnboardingSequence(std::vector<std::shared_ptr<AbstractSequence>> sequences)
    : _sequences(std::move(sequences)) {}

OnboardingSequence::~OnboardingSequence() = default;

void OnboardingSequence::Setup(UI::Core::OnboardingReferences* references) {
    for (const auto& step : _sequences)
        step->Setup(references);
}

Engine::Routine OnboardingSequence::Run() {
    _isRunning = true;
    _forceFinish = false;
    for (std::size_t i = 0; i < _sequences.size(); ++i) {
        AbstractSequence* step = _sequences[i].get();
        if (step->isSingleFrame()) {
            // Not the active step while it acts: a finish asked from inside
            // its action (a view the action opens takes the screen's focus)
            // would otherwise end it through SetToEnd, running the action a
            // second time inside the first.
            _activeSequence = nullptr;
            static_cast<SingleFrameSequence*>(step)->RunAction();
            continue;
        }
        _activeSequence = step;
        if (_forceFinish) {
            step->SetToEnd();
            continue;
        }
        if (step->runInParallel()) {
            Core::App::RoutineUtil::StartRoutine(RunHoldingStep(_sequences[i]));
            continue;
        }
        co_yield step->Run();
    }
    _activeSequence = nullptr;
    _isRunning = false;
}

void OnboardingSequence::ForceFinish() {
    _forceFinish = true;
    if (_activeSequence) {
        AbstractSequence* step = _activeSequence;
        _activeSequence = nullptr;
        step->SetToEnd();
    }
}

} // namespace Vellgate::Onboarding
