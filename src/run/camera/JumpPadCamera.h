#pragma once
// The camera side of a jump pad: a component beside the pad holding the
// camera placement for the lift (_transitionCameraSetting), published as
// the pad's camera data, and the type-wide hand-over that makes that data
// the override of the camera-data selector while the pad asks for it
// (JumpPad reaches it through Interactables::IJumpPadCamera).
//
// InitializeType (called once by the composition root) installs the
// selector and hands the pads their camera. A pad without this component
// lifts the runner without a camera change.

#include "core/values/EventVariable.h"
#include "core/values/IDataObjectProvider.h"
#include "core/values/IDataObjectSelector.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"
#include "interactables/IJumpPadCamera.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Core::Camera {
struct CameraTransformData;
}

namespace Vellgate::Run::Camera {

using Core::Camera::CameraTransformData;

class JumpPadCamera : public Engine::Behaviour, public Core::Values::IDataObjectProvider<const CameraTransformData*> {
public:
    using Selector = Core::Values::IDataObjectSelector<const CameraTransformData*>;

    JumpPadCamera() = default;
    JumpPadCamera(const JumpPadCamera& other)
        : Engine::Behaviour(other), _transitionCameraSetting(other._transitionCameraSetting) {}

    static void InitializeType(Engine::Provider<Selector> dataObjectSelector);
    static void ResetTypeForTests();
    // What the pads are given as their camera.
    static Interactables::IJumpPadCamera& Camera();

    const Core::Values::IEventVariable<const CameraTransformData*>& dataObject() const override { return _cameraData; }

    const CameraTransformData* _transitionCameraSetting = nullptr;

    static void Reflect(Engine::TypeBuilder<JumpPadCamera>& t);

protected:
    void Awake() override { _cameraData.setValue(_transitionCameraSetting); }

private:
    Core::Values::EventVariable<const CameraTransformData*> _cameraData;
};

} // namespace Vellgate::Run::Camera
