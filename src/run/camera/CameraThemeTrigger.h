#pragma once
// A chunk volume that gives the camera its theme while the runner is
// inside: the default camera data's theme of its world and zone, or
// _cameraOverrideThemeData when the override flag is set. It registers with
// the theme-data selector on entry and deregisters on leave, on disable or
// when the watchdog of its base sees the runner vanish.
//
// The data and the selector come from the providers the composition root
// hands to InitializeType; without them the zone theme is null and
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
struct CameraThemeData;

class CameraThemeTrigger final : public DataObjectProviderTrigger<const CameraThemeData*> {
public:
    using Selector = Core::Values::IDataObjectSelector<const CameraThemeData*>;

    CameraThemeTrigger() = default;
    CameraThemeTrigger(const CameraThemeTrigger& other) = default;

    static void InitializeType(Engine::Provider<DefaultCameraData> defaultCameraData,
                               Engine::Provider<Selector> themeDataObjectSelector);
    static void ResetTypeForTests();

    const CameraThemeData* _cameraOverrideThemeData = nullptr;

    static void Reflect(Engine::TypeBuilder<CameraThemeTrigger>& t);

protected:
    const CameraThemeData* zoneSpecificDataObject() const override;
    const CameraThemeData* overrideDataObject() const override { return _cameraOverrideThemeData; }
    const std::shared_ptr<Core::Logging::Log>& log() const override;
    void Register() override;
    void Deregister() override;
};

} // namespace Vellgate::Run::Camera
