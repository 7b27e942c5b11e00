/*
 * Lets a track volume switch the camera's height clamp. The host is not stored in the trigger:
 * InitializeType puts a provider into one function-local static shared by all triggers of the
 * type, and OnTriggerEnter asks it again at each entry, so the host may change between two
 * entries.
 */
#include "run/camera/ClampCameraHeightTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "level/chunks/ITrackRunner.h"
#include "run/camera/ICameraHeightClamp.h"

namespace Vellgate::Run::Camera {

namespace {

std::function<ICameraHeightClamp*()>& HostProvider() {
    static std::function<ICameraHeightClamp*()> provider;
    return provider;
}

} // namespace

void ClampCameraHeightTrigger::InitializeType(std::function<ICameraHeightClamp*()> cameraMachineProvider) {
    HostProvider() = std::move(cameraMachineProvider);
}

void ClampCameraHeightTrigger::OnTriggerEnter(Engine::Collider& other) {
    Engine::SceneObject* object = other.sceneObject();
    if (!object || !object->GetComponent<Vellgate::Level::ITrackRunner>()) return;
    // An empty std::function throws when called, so it is tested first; the provider itself may
    // also answer null.
    ICameraHeightClamp* host = HostProvider() ? HostProvider()() : nullptr;
    if (!host) return;
    if (_endOverride) host->EndClampCameraOverride();
    else host->SetClampCameraOverride(_overrideState);
}

void ClampCameraHeightTrigger::Reflect(Engine::TypeBuilder<ClampCameraHeightTrigger>& t) {
    t.Name("ClampCameraHeightTrigger")
        .Base<Engine::Behaviour>()
        .Field("_endOverride", &ClampCameraHeightTrigger::_endOverride)
        .Field("_overrideState", &ClampCameraHeightTrigger::_overrideState);
}

} // namespace Vellgate::Run::Camera
