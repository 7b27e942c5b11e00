#include "run/InRunStatePause.h"

#include "run/camera/IGameCameras.h"

namespace Vellgate::Run {

void InRunStatePause::OnEnter(InRunState* oldState) {
    (void)oldState;
    if (!_cameraMachineBehaviour) return;
    _cameraMachineBehaviour->SetMainCameraActive(false);
    _cameraMachineBehaviour->SetParallaxCameraActive(false);
}

// The normal state switches the main camera on again.
void InRunStatePause::OnLeave(InRunState* newState) {
    (void)newState;
    if (_cameraMachineBehaviour) _cameraMachineBehaviour->SetParallaxCameraActive(true);
}

} // namespace Vellgate::Run
