#pragma once
// The run camera as the runner's effects use it: shakes by the designer's
// parameters and the shield-hit effects. The camera host of the run
// answers it.

namespace Engine {
class Transform;
}

namespace Vellgate::Run::Camera {
class CameraShakeParameters;
}

namespace Vellgate::Rendering {

class ICharacterCamera {
public:
    virtual ~ICharacterCamera() = default;
    // parameters may be null (nothing shakes).
    virtual void Shake(const Run::Camera::CameraShakeParameters* parameters) = 0;
    virtual void PlayShieldHitEffect() = 0;
    virtual void PlaySpeedJuiceShieldHitEffect() = 0;
    // Where the runner's model flies when a moving obstacle kills it; null:
    // it stays where it fell.
    virtual Engine::Transform* throwObjectToCameraTarget() const { return nullptr; }
};

} // namespace Vellgate::Rendering
