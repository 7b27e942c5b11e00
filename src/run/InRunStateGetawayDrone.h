#pragma once
// The getaway drone carries the runner off; the run is completed. Entered
// from normal, it starts the getaway-drone end-run sequence, which ends
// the run 3 game seconds later; leaving stops it. The run goes on being
// updated with progress.

#include "run/InRunServices.h"
#include "run/InRunState.h"

#include <memory>

namespace Vellgate::Run {

class GetawayDroneEndRunSequence;
class IRunProvider;
class Run;

class InRunStateGetawayDrone final : public InRunState {
public:
    InRunStateGetawayDrone(Core::States::IStateMachine<InRunState>& machine, IRunProvider& runProvider,
                           InRunServices services = {});
    ~InRunStateGetawayDrone() override;
    void OnEnter(InRunState* oldState) override;
    void OnLeave(InRunState* newState) override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    Run* run() const { return _run; }

private:
    IRunProvider* _runProvider;
    Run* _run = nullptr;
    std::unique_ptr<GetawayDroneEndRunSequence> _getawayDroneEndRunSequence;
};

} // namespace Vellgate::Run
