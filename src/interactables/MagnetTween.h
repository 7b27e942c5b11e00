#pragma once
// One pickup flying to a target: duration = start distance / (normalized
// game speed x CoinMagnetPullStrength); each step moves the flying part to
// start + (target now - start) x p with p = (elapsed / duration)^2 clamped
// to [0, 1], so it follows the moving target and reaches it at the latest
// when the duration is over. A flight whose duration is not a positive
// finite number (no speed, no distance) lands on the target at its first
// step. Arrived: within 0.5 units of the target.

#include "engine/base/Math.h"

namespace Engine {
class Transform;
}

namespace Vellgate::Interactables {

class ICurrencyPickup;

class MagnetTween {
public:
    static constexpr float CoinMagnetPullStrength = 15.0f;
    static constexpr float SqrDefaultPickupRadius = 0.25f;

    MagnetTween(ICurrencyPickup& currencyPickup, Engine::Transform* target, float normalizedSpeed);

    ICurrencyPickup& currencyPickup() const { return *_currencyPickup; }
    float duration() const { return _duration; }
    void MoveTowardsTarget(float deltaTime);
    bool IsCloseToTarget() const;

private:
    ICurrencyPickup* _currencyPickup;
    Engine::Transform* _target;
    Engine::Vector3 _startPosition;
    float _duration;
    float _currentDuration = 0.0f;
};

} // namespace Vellgate::Interactables
