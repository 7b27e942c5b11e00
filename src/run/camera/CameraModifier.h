#pragma once
// The camera's own offset inside its container (and, with the camera
// issue, its shakes).

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Vellgate::Run::Camera {

class CameraModifier : public Engine::Behaviour {
public:
    // Its own local position and rotation.
    void SetOffset(Engine::Vector3 offset, Engine::Quaternion rotation);
};

} // namespace Vellgate::Run::Camera
