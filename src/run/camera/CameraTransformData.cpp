/*
 * Describes CameraTransformData to the engine's type builder, each field as a name paired with its
 * member pointer.
 */
#include "run/camera/CameraTransformData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Run::Camera {

void CameraTransformData::Reflect(Engine::TypeBuilder<CameraTransformData>& t) {
    t.Name("CameraTransformData")
        .Field("targetSettings", &CameraTransformData::targetSettings)
        .Field("duration", &CameraTransformData::duration);
}

} // namespace Vellgate::Run::Camera
