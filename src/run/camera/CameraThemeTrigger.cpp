/*
 * Gives the theme trigger its logger and its type description. The logger is made on the first
 * call and shared by all triggers of this type; the description names Engine::Behaviour as the
 * base and exposes InitializeType by name.
 */
#include "run/camera/CameraThemeTrigger.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Run::Camera {

const std::shared_ptr<Core::Logging::Log>& CameraThemeTrigger::log() const {
    static const auto log = Core::Logging::Log::Create("CameraThemeTrigger");
    return log;
}

void CameraThemeTrigger::Reflect(Engine::TypeBuilder<CameraThemeTrigger>& t) {
    t.Name("CameraThemeTrigger")
        .Base<Engine::Behaviour>()
        .Method("InitializeType", &CameraThemeTrigger::InitializeType)
        .Field("_overrideData", &CameraThemeTrigger::_overrideData)
        .Field("_world", &CameraThemeTrigger::_world)
        .Field("_zone", &CameraThemeTrigger::_zone)
        .Field("_cameraOverrideThemeData", &CameraThemeTrigger::_cameraOverrideThemeData);
}

} // namespace Vellgate::Run::Camera
