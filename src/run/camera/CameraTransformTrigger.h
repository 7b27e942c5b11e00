#pragma once
// A chunk volume that gives the camera its placement while the runner is
// inside: the default camera data's transform data of its world and zone, or
// _cameraTransformData when the override flag is set. It registers with
// the transform-data selector on entry and deregisters on leave, on disable or
// when the watchdog of its base sees the runner vanish.
//
// The data and the selector come from the providers the composition root
// hands to InitializeType; without them the zone data is null and
// registration does nothing.

#include "engine/reflect/Provider.h"
#include "run/DataObjectProviderTrigger.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Core::Values {
template <class T>
class IDataObjectSelector;
}

namespace Vellgate::Run::Camera {

class DefaultCameraData;
struct CameraTransformData;

class CameraTransformTrigger final : public DataObjectProviderTrigger<const CameraTransformData*> {
public:
    using Selector = Core::Values::IDataObjectSelector<const CameraTransformData*>;

    CameraTransformTrigger() = default;
    CameraTransformTrigger(const CameraTransformTrigger& other) = default;

    static void InitializeType(Engine::Provider<DefaultCameraData> defaultCameraData,
                               Engine::Provider<Selector> transformDataObjectSelector);
    static void ResetTypeForTests();

    const CameraTransformData* _cameraTransformData = nullptr;

    static void Reflect(Engine::TypeBuilder<CameraTransformTrigger>& t);

protected:
    const CameraTransformData* zoneSpecificDataObject() const override;
    const CameraTransformData* overrideDataObject() const override { return _cameraTransformData; }
    const std::shared_ptr<Core::Logging::Log>& log() const override;
    void Register() override;
    void Deregister() override;
};

} // namespace Vellgate::Run::Camera
