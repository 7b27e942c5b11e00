/*
 * Describes the camera settings to the reflection system, pairing each registered name with a
 * member pointer.
 */
#include "core/camera/CameraSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Core::Camera {

// A new field stays unknown to reflection until it is added here, and renaming a member does not
// change its registered string.
void CameraSettings::Reflect(Engine::TypeBuilder<CameraSettings>& t) {
    t.Name("CameraSettings")
        .Field("followCharacter", &CameraSettings::followCharacter)
        .Field("setFov", &CameraSettings::setFov)
        .Field("fov", &CameraSettings::fov)
        .Field("setRotation", &CameraSettings::setRotation)
        .Field("rotation", &CameraSettings::rotation)
        .Field("setOffset", &CameraSettings::setOffset)
        .Field("offset", &CameraSettings::offset)
        .Field("adjustForGameSpeed", &CameraSettings::adjustForGameSpeed);
}

} // namespace Vellgate::Core::Camera
