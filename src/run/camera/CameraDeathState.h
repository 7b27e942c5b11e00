/*
 * Gives the override state a type of its own for death, handing both controllers, the selector and
 * the transform data to the base and adding no behaviour.
 */
#pragma once
// After a fatal hit: the death placement.

#include "run/camera/CameraState.h"

namespace Vellgate::Run::Camera {

class CameraDeathState final : public CameraOverrideState {
public:
    CameraDeathState(CameraController& controller, CameraThemeController& themeController,
                     TransformSelector* transformDataSelector, const CameraTransformData* transformData)
        : CameraOverrideState(controller, themeController, transformDataSelector, transformData) {}
};

} // namespace Vellgate::Run::Camera
