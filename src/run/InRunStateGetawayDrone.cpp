#include "run/InRunStateGetawayDrone.h"

#include "run/IRunProvider.h"
#include "run/Run.h"

namespace Vellgate::Run {

InRunStateGetawayDrone::InRunStateGetawayDrone(Core::States::IStateMachine<InRunState>& machine, IRunProvider& runProvider)
    : InRunState(machine), _runProvider(&runProvider) {}

void InRunStateGetawayDrone::OnEnter(InRunState* oldState) {
    (void)oldState;
    _run = _runProvider->GetCurrentRun();
}

void InRunStateGetawayDrone::OnLeave(InRunState* newState) { (void)newState; }

void InRunStateGetawayDrone::OnUpdate() {
    if (_run) _run->Update(true);
}

void InRunStateGetawayDrone::OnFixedUpdate() {
    if (_run) _run->FixedUpdate(true);
}

} // namespace Vellgate::Run
