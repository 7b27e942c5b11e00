/*
 * Drives local Euler angles from a timer that wraps around a cycle of rest and sweep. The pose is
 * set before the timer advances, so the first frame shows time 0.
 */
#include "rendering/DelayedTransformAnimator.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Vellgate::Rendering {

void DelayedTransformAnimator::Reflect(Engine::TypeBuilder<DelayedTransformAnimator>& t) {
    t.Name("DelayedTransformAnimator")
        .Base<Engine::Behaviour>()
        .Field("_delayBetweenAnimation", &DelayedTransformAnimator::_delayBetweenAnimation)
        .Field("_animationDuration", &DelayedTransformAnimator::_animationDuration);
}

void DelayedTransformAnimator::Update() {
    Engine::Transform* own = transform();
    const float cycle = totalTime();
    // Subtracting keeps the overshoot: with a cycle of 3, a timer of 3.1 goes on at 0.1.
    if (_timer > cycle) _timer -= cycle;
    if (_timer < _delayBetweenAnimation) {
        if (own->localEulerAngles() != _rotationNeutral) own->setLocalEulerAngles(_rotationNeutral);
    } else {
        // A zero-length sweep stands at its end rather than dividing by 0.
        const float share = _animationDuration > 0.0f ? (_timer - _delayBetweenAnimation) / _animationDuration : 1.0f;
        // With a delay of 2 and a duration of 1, a timer of 2.25 gives a share of 0.25, on the
        // linear curve a quarter of the way from minimum to maximum.
        const float k = _animationCurve.Evaluate(share);
        own->setLocalEulerAngles(_rotationMin + k * (_rotationMax - _rotationMin));
    }
    _timer += Engine::Time::deltaTime();
}

} // namespace Vellgate::Rendering
