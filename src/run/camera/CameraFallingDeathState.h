/*
 * Adds only a type of its own to CameraOverrideState, whose code takes the selector's override on
 * entry, returns it on leaving and steps the controller with progress.
 */
#pragma once
// After a fall: the falling-death placement.

#include "run/camera/CameraState.h"

namespace Vellgate::Run::Camera {

class CameraFallingDeathState final : public CameraOverrideState {
public:
    CameraFallingDeathState(CameraController& controller, CameraThemeController& themeController,
                            TransformSelector* transformDataSelector, const CameraTransformData* transformData)
        : CameraOverrideState(controller, themeController, transformDataSelector, transformData) {}
};

} // namespace Vellgate::Run::Camera
