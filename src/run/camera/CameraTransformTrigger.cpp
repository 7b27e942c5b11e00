/*
 * Supplies the transform trigger's logger and type description. A function-local static holds the
 * logger, so it is created once, on first use, for all triggers of the type. InitializeType is
 * registered as a method next to the fields, under Engine::Behaviour.
 */
#include "run/camera/CameraTransformTrigger.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Run::Camera {

const std::shared_ptr<Core::Logging::Log>& CameraTransformTrigger::log() const {
    static const auto log = Core::Logging::Log::Create("CameraTransformTrigger");
    return log;
}

void CameraTransformTrigger::Reflect(Engine::TypeBuilder<CameraTransformTrigger>& t) {
    t.Name("CameraTransformTrigger")
        .Base<Engine::Behaviour>()
        .Method("InitializeType", &CameraTransformTrigger::InitializeType)
        .Field("_overrideData", &CameraTransformTrigger::_overrideData)
        .Field("_world", &CameraTransformTrigger::_world)
        .Field("_zone", &CameraTransformTrigger::_zone)
        .Field("_cameraTransformData", &CameraTransformTrigger::_cameraTransformData);
}

} // namespace Vellgate::Run::Camera
