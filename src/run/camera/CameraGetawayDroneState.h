#pragma once
// While the getaway drone carries the runner off.

#include "run/camera/CameraState.h"

namespace Vellgate::Run::Camera {

class CameraGetawayDroneState final : public CameraState {
public:
    CameraGetawayDroneState(CameraController& controller, CameraThemeController& themeController,
        const CameraTransformData* transformData)
        : CameraState(controller, themeController, transformData) {}
};

} // namespace Vellgate::Run::Camera
