#pragma once
// Following the runner; entered through a transition unless skipped.

#include "run/camera/CameraState.h"

namespace Vellgate::Run::Camera {

class CameraRunState final : public CameraState {
public:
    CameraRunState(CameraController& controller, CameraThemeController& themeController,
        const CameraTransformData* transformData)
        : CameraState(controller, themeController, transformData) {}
    // The next entry jumps to the run placement without the transition.
    void SkipTransition() { _transitionSkipped = true; }
    bool transitionSkipped() const { return _transitionSkipped; }
    void OnLeave(CameraState* newState) override {
        (void)newState;
        _transitionSkipped = false;
    }

private:
    bool _transitionSkipped = false;
};

} // namespace Vellgate::Run::Camera
