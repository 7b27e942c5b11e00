#pragma once
// The base of the camera states (idle, run, death, falling death, getaway
// drone) driven by the camera machine host; each moves the camera through
// the controller and the theme controller. Least forms: the camera issue
// gives the states their moves.

#include "core/states/IState.h"

namespace Vellgate::Run::Camera {

class CameraController;
class CameraThemeController;
struct CameraTransformData;

class CameraState : public Core::States::IState<CameraState> {
public:
    void Init() override {}
    void OnEnter(CameraState* oldState) override { (void)oldState; }
    void OnLeave(CameraState* newState) override { (void)newState; }
    void OnUpdate() override {}
    void OnFixedUpdate() override {}

    const CameraTransformData* transformData() const { return _transformData; }

protected:
    CameraState(CameraController& controller, CameraThemeController& themeController,
        const CameraTransformData* transformData)
        : _controller(&controller), _themeController(&themeController), _transformData(transformData) {}
    CameraController& controller() const { return *_controller; }
    CameraThemeController& themeController() const { return *_themeController; }

private:
    CameraController* _controller;
    CameraThemeController* _themeController;
    const CameraTransformData* _transformData;
};

} // namespace Vellgate::Run::Camera
