/*
 * Passes its arguments straight to CameraOverrideState and overrides nothing, so taking and
 * returning the override and the stepping with progress all come from that base.
 */
#pragma once
// The getaway-drone ending's placement.

#include "run/camera/CameraState.h"

namespace Vellgate::Run::Camera {

class CameraGetawayDroneState final : public CameraOverrideState {
public:
    CameraGetawayDroneState(CameraController& controller, CameraThemeController& themeController,
                            TransformSelector* transformDataSelector, const CameraTransformData* transformData)
        : CameraOverrideState(controller, themeController, transformDataSelector, transformData) {}
};

} // namespace Vellgate::Run::Camera
