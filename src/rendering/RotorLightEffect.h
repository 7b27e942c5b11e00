#pragma once
// A light on a rotor that shows full size on the camera's side of the
// rotor and shrinks toward _nonFacingScale on the far side: before a
// camera draws it (ApplyFor), k = the angle between (rotor − camera) and
// (rotor − light) over half of _visibleAngle, clamped to [0, 1], blends
// the scale (and, with _animateColor, "_Color" through a shared property
// block) from facing to non-facing; with _billboard it turns to the camera.
// Without a parent the angle is 0. The frame's main camera is used each
// late update.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Camera;
class MeshRenderer;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {

class RotorLightEffect : public Engine::Behaviour {
public:
    static constexpr const char* ColorKeyword = "_Color";

    RotorLightEffect() = default;
    RotorLightEffect(const RotorLightEffect& other)
        : Engine::Behaviour(other), _facingScale(other._facingScale), _nonFacingScale(other._nonFacingScale),
          _visibleAngle(other._visibleAngle), _animateColor(other._animateColor), _facingColor(other._facingColor),
          _nonFacingColor(other._nonFacingColor), _billboard(other._billboard) {}

    void ApplyFor(const Engine::Camera& camera);

    Engine::Vector3 _facingScale{1.0f};
    Engine::Vector3 _nonFacingScale{0.0f};
    float _visibleAngle = 180.0f;
    bool _animateColor = false;
    Engine::Color _facingColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _nonFacingColor{1.0f, 1.0f, 1.0f, 0.0f};
    bool _billboard = false;

    static void Reflect(Engine::TypeBuilder<RotorLightEffect>& t);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::MeshRenderer* _renderer = nullptr;
};

} // namespace Vellgate::Rendering
