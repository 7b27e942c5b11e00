/*
 * Describes the camera transition asset to the reflection system; the asset's name is not
 * registered, only its target settings and duration.
 */
#include "core/camera/CameraTransformData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Core::Camera {

void CameraTransformData::Reflect(Engine::TypeBuilder<CameraTransformData>& t) {
    t.Name("CameraTransformData")
        .Field("targetSettings", &CameraTransformData::targetSettings)
        .Field("duration", &CameraTransformData::duration);
}

} // namespace Vellgate::Core::Camera
