#pragma once
// The runner has died; the end-run sequence decides between a revive and
// the end of the run. The run goes on being updated without progress.
// Least form: the run-core issue adds the sequence.

#include "run/InRunState.h"

namespace Vellgate::Run {

class IRunProvider;
class Run;

class InRunStateDeath final : public InRunState {
public:
    InRunStateDeath(Core::States::IStateMachine<InRunState>& machine, IRunProvider& runProvider);
    void OnEnter(InRunState* oldState) override;
    void OnLeave(InRunState* newState) override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    Run* run() const { return _run; }

private:
    IRunProvider* _runProvider;
    Run* _run = nullptr;
};

} // namespace Vellgate::Run
