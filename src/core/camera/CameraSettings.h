#pragma once
// One placement of the run camera: whether the container follows the
// runner, and the field of view, local rotation and local offset a
// transition to it changes (each only when its set flag is on).
//
// A new record follows the runner and adapts its transition to the game
// speed; everything else is off or zero. CopyValues takes every field but
// adjustForGameSpeed, and a copy is a new record plus CopyValues, so a copy
// always adapts to the game speed.

#include "engine/base/Math.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Core::Camera {

class CameraSettings {
public:
    CameraSettings() = default;
    CameraSettings(const CameraSettings& other) { CopyValues(other); }
    CameraSettings& operator=(const CameraSettings& other) {
        if (this != &other) {
            CopyValues(other);
            adjustForGameSpeed = other.adjustForGameSpeed;
        }
        return *this;
    }

    void CopyValues(const CameraSettings& other) {
        followCharacter = other.followCharacter;
        setFov = other.setFov;
        fov = other.fov;
        setRotation = other.setRotation;
        rotation = other.rotation;
        setOffset = other.setOffset;
        offset = other.offset;
    }

    bool followCharacter = true;
    bool setFov = false;
    float fov = 0.0f;
    bool setRotation = false;
    Engine::Vector3 rotation{0.0f};
    bool setOffset = false;
    Engine::Vector3 offset{0.0f};
    bool adjustForGameSpeed = true;

    static void Reflect(Engine::TypeBuilder<CameraSettings>& t);
};

} // namespace Vellgate::Core::Camera
