#pragma once
// A step that acts at once: the sequence calls RunAction in the step's
// turn, also after a forced finish, and never runs its routine. Never
// parallel; SetToEnd acts too.

#include "onboarding/AbstractSequence.h"

namespace Vellgate::Onboarding {

class SingleFrameSequence : public AbstractSequence {
public:
    SingleFrameSequence() : AbstractSequence(false) {}
    Engine::Routine Run() override;
    void SetToEnd() override { RunAction(); }
    virtual void RunAction() = 0;
    bool isSingleFrame() const final { return true; }
};

} // namespace Vellgate::Onboarding
