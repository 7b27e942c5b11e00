#include "run/camera/CameraModifier.h"

namespace Vellgate::Run::Camera {

void CameraModifier::SetOffset(Engine::Vector3 offset, Engine::Quaternion rotation) {
    transform()->SetLocalPositionAndRotation(offset, rotation);
}

} // namespace Vellgate::Run::Camera
