#pragma once
// A trigger result that moves and/or turns its own transform: firing tweens
// the local rotation (the shortest way) to _targetRotation and the local
// position to _targetPosition, each over its duration and eased by its
// curve, both at once when both are asked for. A reset kills those tweens
// where they are and puts back the placement taken when the object woke.
//
// Tweens run on the engine's tween manager; without one a fire jumps to
// the end placement at once.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Math.h"
#include "interactables/AbstractTriggerResult.h"

namespace Vellgate::Interactables {

class ObstacleMover : public AbstractTriggerResult {
public:
    ObstacleMover() = default;
    ObstacleMover(const ObstacleMover&) = default;

    void ResetState() override;
    void PerformAction() override;

    bool _shouldRotate = false;
    Engine::Vector3 _targetRotation{0.0f};
    float _rotationDuration = 1.0f;
    Engine::AnimationCurve _rotationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    bool _shouldMove = false;
    Engine::Vector3 _targetPosition{0.0f};
    float _moveDuration = 1.0f;
    Engine::AnimationCurve _moveCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    static void Reflect(Engine::TypeBuilder<ObstacleMover>& t);

protected:
    void Awake() override;

private:
    Engine::Vector3 _startRotation{0.0f};
    Engine::Vector3 _startPosition{0.0f};
};

} // namespace Vellgate::Interactables
