/*
 * Passes a state's physics step on to the controller, which the header only forward-declares.
 */
#include "run/camera/CameraState.h"

#include "engine/loop/Time.h"
#include "run/camera/CameraController.h"

namespace Vellgate::Run::Camera {

void CameraState::StepController(bool withProgress) const {
    _controller->Update(Engine::Time::fixedDeltaTime(), withProgress);
}

} // namespace Vellgate::Run::Camera
