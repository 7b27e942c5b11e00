#pragma once
// Before a run: the camera at its intro placement.

#include "run/camera/CameraState.h"

namespace Vellgate::Run::Camera {

class CameraIdleState final : public CameraState {
public:
    CameraIdleState(CameraController& controller, CameraThemeController& themeController,
        const CameraTransformData* transformData)
        : CameraState(controller, themeController, transformData) {}
};

} // namespace Vellgate::Run::Camera
