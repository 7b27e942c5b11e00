#pragma once
// One step of an onboarding sequence. A parallel step's routine is started
// and the sequence goes on at once; otherwise the sequence waits for it.
// Setup runs for every step when a play starts (steps take their scene
// references there); SetToEnd brings the step to its end state at once,
// without animation, when the sequence is finished early.

#include "engine/routines/Routine.h"

namespace Vellgate::UI::Core {
class OnboardingReferences;
}

namespace Vellgate::Onboarding {

class AbstractSequence {
public:
    explicit AbstractSequence(bool runInParallel = false) : _runInParallel(runInParallel) {}
    virtual ~AbstractSequence() = default;
    AbstractSequence(const AbstractSequence&) = delete;
    AbstractSequence& operator=(const AbstractSequence&) = delete;

    bool runInParallel() const { return _runInParallel; }
    virtual Engine::Routine Run() = 0;
    virtual void Setup(UI::Core::OnboardingReferences* references) { (void)references; }
    virtual void SetToEnd() = 0;
    // Single-frame steps act through RunAction, never through Run.
    virtual bool isSingleFrame() const { return false; }

private:
    bool _runInParallel;
};

} // namespace Vellgate::Onboarding
