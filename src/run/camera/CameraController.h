#pragma once
// Moves the camera container after the runner it follows. Least form: it
// keeps the follow target; the camera issue adds the movement.

namespace Engine {
class Transform;
}

namespace Vellgate::Run::Character {
class ICharacter;
}

namespace Vellgate::Run::Camera {

class CameraController {
public:
    explicit CameraController(Engine::Transform* cameraContainerTransform)
        : _cameraContainerTransform(cameraContainerTransform) {}

    void SetFollowTarget(Character::ICharacter* character) { _followTarget = character; }
    Character::ICharacter* followTarget() const { return _followTarget; }
    Engine::Transform* cameraContainerTransform() const { return _cameraContainerTransform; }

private:
    Engine::Transform* _cameraContainerTransform;
    Character::ICharacter* _followTarget = nullptr;
};

} // namespace Vellgate::Run::Camera
