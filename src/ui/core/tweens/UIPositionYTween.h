#pragma once
// A bobbing data asset (not a UITween: no initial value, no callbacks).
// Animate reads the target's world y once, puts the target at y +
// _startOffset at once and tweens its world y to y + _endOffset over
// _duration with _ease, looping _loops times (-1: for ever) as _loopType
// says. With the defaults the target bobs endlessly between the two
// offsets around where it was when Animate was called; the caller kills it.
//
// Fails: InvalidOperationError "UI tweens need a running tween manager"
// when none is active; ArgumentNullError("target") for a null target.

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

class UIPositionYTween {
public:
    float _startOffset = 0.0f;
    float _endOffset = 0.0f;
    float _duration = 0.5f;
    Engine::Ease _ease = Engine::Ease::InOutSine;
    std::int32_t _loops = -1;
    Engine::LoopType _loopType = Engine::LoopType::Yoyo;

    std::shared_ptr<Engine::Tween> Animate(Engine::Transform* target) const;

    static void Reflect(Engine::TypeBuilder<UIPositionYTween>& t);
};

} // namespace Vellgate::UI::Core::Tweens
