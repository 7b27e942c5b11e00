#pragma once
// The base of the five camera states (idle, run, death, falling death,
// getaway drone) the camera machine host drives. Each state is also the
// source of its own camera placement: dataObject holds the transform data
// the host gave it, and a state that takes the transform-data selector's
// override makes that placement the active one.
//
// Every state moves the camera only in the physics step, through the
// controller's Update with the fixed step time; frames do nothing here.

#include "core/states/IState.h"
#include "core/values/EventVariable.h"
#include "core/values/IDataObjectProvider.h"
#include "core/values/IDataObjectSelector.h"

namespace Vellgate::Core::Camera {
struct CameraTransformData;
}

namespace Vellgate::Run::Camera {

class CameraController;
class CameraThemeController;
using Core::Camera::CameraTransformData;

class CameraState : public Core::States::IState<CameraState>,
                    public Core::Values::IDataObjectProvider<const CameraTransformData*> {
public:
    using TransformSelector = Core::Values::IDataObjectSelector<const CameraTransformData*>;

    void Init() override {}
    void OnUpdate() override {}
    void OnFixedUpdate() override {}

    const Core::Values::IEventVariable<const CameraTransformData*>& dataObject() const override { return _data; }
    const CameraTransformData* transformData() const { return _data.value(); }

protected:
    CameraState(CameraController& controller, CameraThemeController& themeController,
                TransformSelector* transformDataSelector, const CameraTransformData* transformData)
        : _controller(&controller), _themeController(&themeController), _selector(transformDataSelector),
          _data(transformData) {}
    CameraController& cameraController() const { return *_controller; }
    CameraThemeController& cameraThemeController() const { return *_themeController; }
    TransformSelector* cameraTransformDataSelector() const { return _selector; }
    void TakeOverride() {
        if (_selector) _selector->SetOverrideDataProvider(this);
    }
    void GiveOverrideBack() {
        if (_selector) _selector->RemoveAsOverrideDataProvider(this);
    }
    // The controller's step with the fixed step time.
    void StepController(bool withProgress) const;

private:
    CameraController* _controller;
    CameraThemeController* _themeController;
    TransformSelector* _selector;
    Core::Values::EventVariable<const CameraTransformData*> _data;
};

// The three end-of-run placements: each takes the override while current.
class CameraOverrideState : public CameraState {
public:
    void OnEnter(CameraState* oldState) override {
        (void)oldState;
        TakeOverride();
    }
    void OnLeave(CameraState* newState) override {
        (void)newState;
        GiveOverrideBack();
    }
    void OnFixedUpdate() override { StepController(true); }

protected:
    using CameraState::CameraState;
};

} // namespace Vellgate::Run::Camera
