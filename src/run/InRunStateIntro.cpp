/*
 * Holds the run still during its intro until SetCanUpdateRun(true) lets the update methods
 * through. The run is fetched on entry, and with none the updates do nothing.
 */
#include "run/InRunStateIntro.h"

#include "run/IRunProvider.h"
#include "run/Run.h"
#include "run/camera/IGameCameras.h"

namespace Vellgate::Run {

InRunStateIntro::InRunStateIntro(Core::States::IStateMachine<InRunState>& machine, IRunProvider& runProvider,
                                 Camera::IGameCameras* cameraMachineBehaviour)
    : InRunState(machine), _runProvider(&runProvider), _cameraMachineBehaviour(cameraMachineBehaviour) {}

void InRunStateIntro::OnEnter(InRunState* oldState) {
    (void)oldState;
    if (_cameraMachineBehaviour) _cameraMachineBehaviour->SetMainCameraActive(true);
    _run = _runProvider->GetCurrentRun();
    // Each entry withdraws the permission, so it has to be given after the state is entered; one
    // given earlier is lost.
    _canUpdateRun = false;
}

void InRunStateIntro::OnLeave(InRunState* newState) { (void)newState; }

void InRunStateIntro::OnUpdate() {
    if (_canUpdateRun && _run) _run->Update(false);
}

void InRunStateIntro::OnFixedUpdate() {
    if (_canUpdateRun && _run) _run->FixedUpdate(true);
}

} // namespace Vellgate::Run
