#pragma once
// A slow-swing data asset (not a UITween: no initial value, no callbacks).
// Animate reads the target's world Euler angles e once, sets its local
// rotation to e + _startOffset at once and tweens the local rotation to
// e + _endOffset the shortest way over _duration with _ease, looping
// _loops times (-1: for ever) as _loopType says. The angles are read in
// world space and applied locally, the same for an object whose parents
// are not rotated.
//
// Fails: InvalidOperationError "UI tweens need a running tween manager"
// when none is active; ArgumentNullError("target") for a null target.

#include "engine/base/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <memory>

namespace Engine {
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core::Tweens {

class UIRotationTween {
public:
    Engine::Vector3 _startOffset{0.0f};
    Engine::Vector3 _endOffset{0.0f};
    float _duration = 3.0f;
    Engine::Ease _ease = Engine::Ease::InOutSine;
    std::int32_t _loops = -1;
    Engine::LoopType _loopType = Engine::LoopType::Yoyo;

    std::shared_ptr<Engine::Tween> Animate(Engine::Transform* target) const;

    static void Reflect(Engine::TypeBuilder<UIRotationTween>& t);
};

} // namespace Vellgate::UI::Core::Tweens
