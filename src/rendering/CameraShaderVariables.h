#pragma once
// On the main camera's object: publishes the camera position the bend is
// measured from, smoothed so the curve does not jitter with the camera,
// and the far-clip fade distance the world shaders fade out over.
//
// Every physics step the smoothed position moves toward the camera by
// k = clamp(step x speed, 0, 1) of the way and "_SmoothedCameraWorldPosition"
// becomes (x, y, z, 1); it starts at the origin. "_FarClipFadeDistance" is
// written once when the component wakes. ShiftOrigin moves the smoothed
// position with the world when the level resets it to the origin, so the
// bend does not swing back over the next second.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Rendering {

class CameraShaderVariables : public Engine::Behaviour {
public:
    float _speed = 1.0f;
    float _farClipFadeDistance = 10.0f;

    Engine::Vector3 smoothedCameraPosition() const { return _smoothedCameraPosition; }
    void ShiftOrigin(Engine::Vector3 offset);

    static int SmoothedCameraWorldPosition();
    static int FarClipFadeDistance();

    static void Reflect(Engine::TypeBuilder<CameraShaderVariables>& t);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void Publish() const;

    Engine::Vector3 _smoothedCameraPosition{0.0f, 0.0f, 0.0f};
};

} // namespace Vellgate::Rendering
