#pragma once
// The getaway drone carries the runner off; the run is completed and its
// end-run sequence ends it. The run goes on being updated with progress.
// Least form: the run-core issue adds the sequence.

#include "run/InRunState.h"

namespace Vellgate::Run {

class IRunProvider;
class Run;

class InRunStateGetawayDrone final : public InRunState {
public:
    InRunStateGetawayDrone(Core::States::IStateMachine<InRunState>& machine, IRunProvider& runProvider);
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
