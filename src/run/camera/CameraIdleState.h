#pragma once
// Outside a run: the intro placement holds the override, the camera data
// goes back to Main, Zone1, the camera rig to its rest placement, and the
// running transition finishes at once. The container stays where it is
// (the controller steps without progress), but transitions and the
// rotation ease still run.

#include "run/camera/CameraState.h"

#include <functional>

namespace Vellgate::Run::Camera {

class DefaultCameraDataProvider;

class CameraIdleState final : public CameraState {
public:
    CameraIdleState(CameraController& controller, CameraThemeController& themeController,
                    TransformSelector* transformDataSelector, const CameraTransformData* transformData,
                    DefaultCameraDataProvider* defaultDataProvider, std::function<void()> resetRootTransform)
        : CameraState(controller, themeController, transformDataSelector, transformData),
          _defaultDataProvider(defaultDataProvider), _resetRootTransform(std::move(resetRootTransform)) {}

    void OnEnter(CameraState* oldState) override;
    void OnLeave(CameraState* newState) override {
        (void)newState;
        GiveOverrideBack();
    }
    void OnFixedUpdate() override { StepController(false); }

private:
    DefaultCameraDataProvider* _defaultDataProvider;
    std::function<void()> _resetRootTransform;
};

} // namespace Vellgate::Run::Camera
