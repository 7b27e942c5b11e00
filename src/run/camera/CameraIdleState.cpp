/*
 * Sets up the idle camera on entry, whatever the old state was; the data provider and the reset
 * callback may each be missing.
 */
#include "run/camera/CameraIdleState.h"

#include "run/camera/CameraController.h"
#include "run/camera/DefaultCameraDataProvider.h"

namespace Vellgate::Run::Camera {

void CameraIdleState::OnEnter(CameraState* oldState) {
    (void)oldState;
    TakeOverride();
    if (_defaultDataProvider) _defaultDataProvider->ResetWorldAndZone();
    if (_resetRootTransform) _resetRootTransform();
    cameraController().ForceFinishTransition();
}

} // namespace Vellgate::Run::Camera
