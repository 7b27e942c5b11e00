#pragma once
// After a fatal hit.

#include "run/camera/CameraState.h"

namespace Vellgate::Run::Camera {

class CameraDeathState final : public CameraState {
public:
    CameraDeathState(CameraController& controller, CameraThemeController& themeController,
        const CameraTransformData* transformData)
        : CameraState(controller, themeController, transformData) {}
};

} // namespace Vellgate::Run::Camera
