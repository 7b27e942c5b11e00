#pragma once
// Placed in chunks: when the runner enters its volume, it ends the camera
// host's height-clamp override (_endOverride) or sets it to
// _overrideState. Other colliders are ignored. The host comes from the
// provider InitializeType installs (the host installs itself); without one
// the trigger does nothing.

#include "engine/physics/ITriggerReceiver.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"

#include <functional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Camera {

class ICameraHeightClamp;

class ClampCameraHeightTrigger final : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    ClampCameraHeightTrigger() = default;
    ClampCameraHeightTrigger(const ClampCameraHeightTrigger& other) = default;

    bool _endOverride = false;
    bool _overrideState = false;

    void OnTriggerEnter(Engine::Collider& other) override;

    static void InitializeType(std::function<ICameraHeightClamp*()> cameraMachineProvider);
    static void Reflect(Engine::TypeBuilder<ClampCameraHeightTrigger>& t);
};

} // namespace Vellgate::Run::Camera
