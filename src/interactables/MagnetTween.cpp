/*
 * Moves a pickup's model container along an eased line whose start and duration are fixed at
 * construction while its end follows the target.
 */
#include "interactables/MagnetTween.h"

#include "engine/scene/Transform.h"
#include "interactables/ICurrencyPickup.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::Interactables {

// _duration reads _startPosition, so that member must stay declared first. 30 units at normalized
// speed 2 take 30 / (2 x 15) = 1 second.
MagnetTween::MagnetTween(ICurrencyPickup& currencyPickup, Engine::Transform* target, float normalizedSpeed)
    : _currencyPickup(&currencyPickup), _target(target), _startPosition(currencyPickup.modelContainer()->position()),
      _duration(glm::length(_startPosition - target->position()) / (normalizedSpeed * CoinMagnetPullStrength)) {}

void MagnetTween::MoveTowardsTarget(float deltaTime) {
    _currentDuration += deltaTime;
    float p = 1.0f;
    // Zero speed or zero distance: no finite positive duration to ease over.
    if (std::isfinite(_duration) && _duration > 0.0f) {
        const float t = _currentDuration / _duration;
        // Halfway through the duration p is only 0.25; the clamp stops a long frame from
        // overshooting.
        p = std::clamp(t * t, 0.0f, 1.0f);
    }
    _currencyPickup->modelContainer()->setPosition(_startPosition + (_target->position() - _startPosition) * p);
}

bool MagnetTween::IsCloseToTarget() const {
    const Engine::Vector3 d = _currencyPickup->modelContainer()->position() - _target->position();
    // Compares squares to spare a root; exactly 0.5 units away is not yet close.
    return glm::dot(d, d) < SqrDefaultPickupRadius;
}

} // namespace Vellgate::Interactables
