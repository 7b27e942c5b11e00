/*
 * Keeps a run moving while the drone end-run sequence counts down to its end. The sequence is
 * built once, started by OnEnter when the previous state was normal and stopped by OnLeave. Both
 * update methods use the run fetched on entry and do nothing when there was none.
 */
#include "run/InRunStateGetawayDrone.h"

#include "run/GetawayDroneEndRunSequence.h"
#include "run/IRunProvider.h"
#include "run/InRunStateNormal.h"
#include "run/Run.h"

namespace Vellgate::Run {

InRunStateGetawayDrone::InRunStateGetawayDrone(Core::States::IStateMachine<InRunState>& machine,
                                               IRunProvider& runProvider, InRunServices services)
    : InRunState(machine), _runProvider(&runProvider),
      _getawayDroneEndRunSequence(std::make_unique<GetawayDroneEndRunSequence>(
          services.gameController, services.cameraMachine.get(), services.gameTime, [this](const IRun& run) {
              // Evaluated at each call, not at construction: true just while this state is current
              // and the given run is still the provider's.
              return this->machine().currentState() == this && _runProvider->GetCurrentRun() == &run;
          })) {}

InRunStateGetawayDrone::~InRunStateGetawayDrone() = default;

void InRunStateGetawayDrone::OnEnter(InRunState* oldState) {
    _run = _runProvider->GetCurrentRun();
    if (_run && dynamic_cast<InRunStateNormal*>(oldState)) _getawayDroneEndRunSequence->StartSequence(*_run);
}

void InRunStateGetawayDrone::OnLeave(InRunState* newState) {
    (void)newState;
    _getawayDroneEndRunSequence->Stop();
}

void InRunStateGetawayDrone::OnUpdate() {
    if (_run) _run->Update(true);
}

void InRunStateGetawayDrone::OnFixedUpdate() {
    if (_run) _run->FixedUpdate(true);
}

} // namespace Vellgate::Run
