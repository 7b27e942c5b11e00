#include "run/InRunStateGetawayDrone.h"

#include "run/IRunProvider.h"

namespace Vellgate::Run {

InRunStateGetawayDrone::InRunStateGetawayDrone(App::States::IStateMachine<InRunState>& machine, IRunProvider& runProvider)
    : InRunState(machine), _runProvider(&runProvider) {}

void InRunStateGetawayDrone::OnEnter(InRunState* oldState) {
    (void)oldState;
    _run = _runProvider->GetCurrentRun();
}

void InRunStateGetawayDrone::OnLeave(InRunState* newState) { (void)newState; }

} // namespace Vellgate::Run
