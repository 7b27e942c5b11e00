#include "run/InRunStateDeath.h"

#include "run/IRunProvider.h"
#include "run/Run.h"

namespace Vellgate::Run {

InRunStateDeath::InRunStateDeath(Core::States::IStateMachine<InRunState>& machine, IRunProvider& runProvider)
    : InRunState(machine), _runProvider(&runProvider) {}

void InRunStateDeath::OnEnter(InRunState* oldState) {
    (void)oldState;
    _run = _runProvider->GetCurrentRun();
}

void InRunStateDeath::OnLeave(InRunState* newState) { (void)newState; }

void InRunStateDeath::OnUpdate() {
    if (_run) _run->Update(false);
}

void InRunStateDeath::OnFixedUpdate() {
    if (_run) _run->FixedUpdate(false);
}

} // namespace Vellgate::Run
