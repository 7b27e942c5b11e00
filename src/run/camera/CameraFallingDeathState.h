#pragma once
// After a fatal fall.

#include "run/camera/CameraState.h"

namespace Vellgate::Run::Camera {

class CameraFallingDeathState final : public CameraState {
public:
    CameraFallingDeathState(CameraController& controller, CameraThemeController& themeController,
        const CameraTransformData* transformData)
        : CameraState(controller, themeController, transformData) {}
};

} // namespace Vellgate::Run::Camera
