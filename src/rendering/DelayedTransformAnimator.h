#pragma once
// A wiggle that repeats after a pause: its own transform rests at the
// neutral angles for _delayBetweenAnimation seconds, then sweeps from the
// minimum towards the maximum angles along the curve for
// _animationDuration seconds, on engine time.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Rendering {

class DelayedTransformAnimator : public Engine::Behaviour {
public:
    float totalTime() const { return _delayBetweenAnimation + _animationDuration; }

    static void Reflect(Engine::TypeBuilder<DelayedTransformAnimator>& t);

    float _delayBetweenAnimation = 0.0f;
    float _animationDuration = 0.0f;
    Engine::AnimationCurve _animationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::Vector3 _rotationNeutral{0.0f};
    Engine::Vector3 _rotationMin{0.0f};
    Engine::Vector3 _rotationMax{0.0f};
    float _timer = 0.0f;

protected:
    void Update() override;
};

} // namespace Vellgate::Rendering
