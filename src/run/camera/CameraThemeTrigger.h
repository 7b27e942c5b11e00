#pragma once
// A chunk volume that gives the camera its theme while the runner is
// inside: the default camera data's theme of its world and zone, or
// _cameraOverrideThemeData when the override flag is set. It holds the
// theme-data selector from entry until leave, disable or the watchdog of
// its base (see CameraDataAreaTrigger).

#include "run/camera/CameraDataAreaTrigger.h"
#include "run/camera/CameraThemeData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Camera {

class CameraThemeTrigger final : public CameraDataAreaTrigger<CameraThemeData> {
public:
    CameraThemeTrigger() = default;
    CameraThemeTrigger(const CameraThemeTrigger& other) = default;

    const CameraThemeData* _cameraOverrideThemeData = nullptr;

    static void Reflect(Engine::TypeBuilder<CameraThemeTrigger>& t);

protected:
    const CameraThemeData* Lookup(const DefaultCameraData& data) const override {
        return data.GetThemeData(_world, _zone);
    }
    const CameraThemeData* overrideDataObject() const override { return _cameraOverrideThemeData; }
    const std::shared_ptr<Core::Logging::Log>& log() const override;
};

} // namespace Vellgate::Run::Camera
