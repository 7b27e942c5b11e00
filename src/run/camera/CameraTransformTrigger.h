#pragma once
// A chunk volume that gives the camera its placement while the runner is
// inside: the default camera data's transform data of its world and zone,
// or _cameraTransformData when the override flag is set. It holds the
// transform-data selector from entry until leave, disable or the watchdog
// of its base (see CameraDataAreaTrigger).

#include "core/camera/CameraTransformData.h"
#include "run/camera/CameraDataAreaTrigger.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Camera {

class CameraTransformTrigger final : public CameraDataAreaTrigger<CameraTransformData> {
public:
    CameraTransformTrigger() = default;
    CameraTransformTrigger(const CameraTransformTrigger& other) = default;

    const CameraTransformData* _cameraTransformData = nullptr;

    static void Reflect(Engine::TypeBuilder<CameraTransformTrigger>& t);

protected:
    const CameraTransformData* Lookup(const DefaultCameraData& data) const override {
        return data.GetTransformData(_world, _zone);
    }
    const CameraTransformData* overrideDataObject() const override { return _cameraTransformData; }
    const std::shared_ptr<Core::Logging::Log>& log() const override;
};

} // namespace Vellgate::Run::Camera
