#pragma once
// The doubling animation of one coin template: each coin model moves
// sideways by animationMagnitudeX (even models right, odd left; back to the
// centre when un-doubling) over _xDuration, eased by _animationCurveX, and
// hops to _animationMagnitudeY over _yDuration, eased by _animationCurveY
// (a curve that comes back to 0 lands the model again).
//
// Animate starts the tweens on the active tween manager and returns them;
// without a manager it starts none. AfterTweens runs an action, on the
// global routine runner, once every tween given has completed (or was
// killed), checking each frame.

#include "engine/base/AnimationCurve.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Transform;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Interactables {

class CoinPickupMultiplierAnimationData {
public:
    Engine::AnimationCurve _animationCurveX = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve _animationCurveY = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _animationMagnitudeX = 0.25f;
    float _animationMagnitudeY = 0.0f;
    float _xDuration = 0.1f;
    float _yDuration = 0.2f;

    // The local x a model takes when spread (doubled).
    float SpreadX(std::size_t modelIndex) const {
        return modelIndex % 2 == 0 ? _animationMagnitudeX : -_animationMagnitudeX;
    }
    // Tweens every model's local x to its spread place (spread) or the
    // centre, and its local y to the hop's target.
    std::vector<std::shared_ptr<Engine::Tween>> Animate(const std::vector<Engine::Transform*>& models,
                                                        bool spread) const;
    static void AfterTweens(std::vector<std::shared_ptr<Engine::Tween>> tweens, std::function<void()> action);

    static void Reflect(Engine::TypeBuilder<CoinPickupMultiplierAnimationData>& t);
};

} // namespace Vellgate::Interactables
