/*
 * Keeps the extra pickup capsule in step with the double-jump and slow-fall powerups. Subscribing
 * fetches the handler, collects the powerups to watch and listens to each; a state change then
 * leads to Refresh, which works out the collider's state afresh. The provider is shared by all
 * detectors and has to be set before a handler can be found.
 */
#include "run/character/PickupDetectionBase.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/CloneMap.h"
#include "interactables/DoubleJumpPowerup.h"
#include "interactables/Powerup.h"
#include "interactables/PowerupHandler.h"
#include "interactables/SlowFallPowerup.h"

namespace Vellgate::Run::Character {

namespace {
std::function<Interactables::PowerupHandler*()>& HandlerProvider() {
    static std::function<Interactables::PowerupHandler*()> provider;
    return provider;
}

bool IsActive(const Interactables::Powerup* powerup) {
    return powerup && powerup->state() == Interactables::Powerup::State::Active;
}
} // namespace

void PickupDetectionBase::InitializeType(std::function<Interactables::PowerupHandler*()> powerupHandler) {
    HandlerProvider() = std::move(powerupHandler);
}

void PickupDetectionBase::OnCloned(const Engine::CloneMap& map) { _doubleJumpCollider = map.Map(_doubleJumpCollider); }

bool PickupDetectionBase::EnsureHandler() {
    // The provider is asked again on each call until it gives a handler, which is then kept.
    if (!_powerupHandler && HandlerProvider()) _powerupHandler = HandlerProvider()();
    return _powerupHandler != nullptr;
}

void PickupDetectionBase::Start() {
    EnsureHandler();
    if (_doubleJumpCollider) _doubleJumpCollider->setEnabled(false);
    // An empty list means that enabling found no handler or nothing to watch, so it is tried again
    // here.
    if (isActiveAndEnabled() && _subscriptions.empty()) Subscribe();
}

void PickupDetectionBase::OnEnable() { Subscribe(); }

void PickupDetectionBase::OnDisable() {
    _subscriptions.clear();
    _watched.clear();
}

void PickupDetectionBase::Subscribe() {
    // Clearing first keeps a repeated call from hearing the same powerup twice.
    _subscriptions.clear();
    _watched.clear();
    if (!EnsureHandler()) return;
    WatchedPowerups(_watched);
    for (Interactables::Powerup* powerup : _watched)
        _subscriptions.push_back(powerup->stateChanged().Subscribe(
            [this](Interactables::Powerup&, Interactables::Powerup::State, Interactables::Powerup::State,
                   Interactables::PowerupOrigin) { Refresh(); }));
    Refresh();
}

void PickupDetectionBase::WatchedPowerups(std::vector<Interactables::Powerup*>& out) const {
    if (auto* doubleJump = _powerupHandler->doubleJumpPowerup()) out.push_back(doubleJump);
    if (auto* slowFall = _powerupHandler->slowFallPowerup()) out.push_back(slowFall);
}

void PickupDetectionBase::Refresh() {
    if (!_doubleJumpCollider || !_powerupHandler) return;
    // Both powerups are read each time, so the collider stays on when one ends while the other is
    // still active.
    _doubleJumpCollider->setEnabled(IsActive(_powerupHandler->doubleJumpPowerup()) ||
                                    IsActive(_powerupHandler->slowFallPowerup()));
}

} // namespace Vellgate::Run::Character
