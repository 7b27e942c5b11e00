/*
 * Collects coins that enter a sphere trigger and sizes that sphere by the coin magnet's state.
 * Start records the normal radius, and Refresh then switches between it and the magnet radius.
 * OnTriggerEnter filters by currency first and by position along z second.
 */
#include "run/character/CoinPickupDetection.h"

#include "economy/CoinParameters.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/ICurrencyPickup.h"
#include "interactables/PowerupHandler.h"

namespace Vellgate::Run::Character {

// The copy constructor takes over the template's collider pointer; without the mapping a clone
// would resize the template's sphere instead of its own.
void CoinPickupDetection::OnCloned(const Engine::CloneMap& map) {
    PickupDetectionBase::OnCloned(map);
    _collider = map.Map(_collider);
}

void CoinPickupDetection::Start() {
    // The template's radius is the normal one; read it before the magnet
    // can have widened it.
    if (_collider && !_normalRadiusRead) {
        // Overwrites a reflected or copied value. The copy constructor leaves the flag false, so a
        // clone measures its own sphere.
        _normalRadius = _collider->radius();
        _normalRadiusRead = true;
    }
    PickupDetectionBase::Start();
}

void CoinPickupDetection::WatchedPowerups(std::vector<Interactables::Powerup*>& out) const {
    if (auto* magnet = powerupHandler()->coinMagnetPowerup()) out.push_back(magnet);
    PickupDetectionBase::WatchedPowerups(out);
}

void CoinPickupDetection::Refresh() {
    PickupDetectionBase::Refresh();
    // Before Start has read the sphere, _normalRadius may not match it, so the radius is left
    // alone.
    if (!_collider || !powerupHandler() || !_normalRadiusRead) return;
    const Interactables::Powerup* magnet = powerupHandler()->coinMagnetPowerup();
    const bool active = magnet && magnet->state() == Interactables::Powerup::State::Active;
    _collider->setRadius(active ? _magnetRadius : _normalRadius);
}

void CoinPickupDetection::OnTriggerEnter(Engine::Collider& other) {
    auto* pickup = other.sceneObject()->GetComponent<Interactables::ICurrencyPickup>();
    // dynamic_cast gives null for a null currency too, so this one test covers both cases.
    if (!pickup || !dynamic_cast<Economy::CoinParameters*>(pickup->currencyType())) return;
    // With the detector at z 10, a coin at 9 is still collected (10 < 10 is false), while one at
    // 8.5 is skipped (9.5 < 10).
    if (other.transform()->position().z + BehindLeeWay < transform()->position().z) return;
    pickup->OnPlayerCollision(transform());
}

void CoinPickupDetection::Reflect(Engine::TypeBuilder<CoinPickupDetection>& t) {
    t.Name("CoinPickupDetection")
        .Base<Engine::Behaviour>()
        .Field("_collider", &CoinPickupDetection::_collider)
        .Field("_doubleJumpCollider", &CoinPickupDetection::_doubleJumpCollider)
        .Field("_magnetRadius", &CoinPickupDetection::_magnetRadius)
        .Field("_normalRadius", &CoinPickupDetection::_normalRadius);
}

} // namespace Vellgate::Run::Character
