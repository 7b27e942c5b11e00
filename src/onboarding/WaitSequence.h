#pragma once
// A step that waits: OnStarted, then while ShouldWait (tested at once and
// then once a frame), then OnEnded. A timeout above 0 also ends the wait
// once that many seconds of scaled game time have passed (tested before
// the condition; it stands still at time scale 0); 0 or less: no limit.
// On its own it is a pause that a forced finish cuts short (SetToEnd
// clears the flag the default ShouldWait reads).

#include "onboarding/AbstractSequence.h"

namespace Vellgate::Onboarding {

class WaitSequence : public AbstractSequence {
public:
    explicit WaitSequence(float timeout, bool runInParallel = false)
        : AbstractSequence(runInParallel), _timeout(timeout) {}
    float timeout() const { return _timeout; }
    Engine::Routine Run() override;
    void SetToEnd() override { _shouldWait = false; }
    virtual bool ShouldWait() { return _shouldWait; }
    virtual void OnStarted() { _shouldWait = true; }
    virtual void OnEnded() {}

protected:
    bool _shouldWait = false;

private:
    float _timeout;
};

} // namespace Vellgate::Onboarding
