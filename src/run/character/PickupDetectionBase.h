#pragma once
// What the runner's pickup detectors share: the extra capsule trigger
// _doubleJumpCollider, on exactly while the double-jump or the slow-fall
// powerup is active (a jump then reaches higher and longer, so pickups
// above the lane are caught), and the powerup subscriptions, made when
// the detector is enabled and dropped when it is disabled (the runner
// switches the detectors' parent off while it is dead). On enabling, the
// colliders also take the powerups' present states, so a powerup resumed
// while the detectors were off (the rewind resumes them first) is not
// missed. The powerup handler comes from the provider InitializeType sets.

#include "engine/base/Event.h"
#include "engine/physics/ITriggerReceiver.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <vector>

namespace Engine {
class CapsuleCollider;
class CloneMap;
} // namespace Engine

namespace Vellgate::Interactables {
class Powerup;
class PowerupHandler;
} // namespace Vellgate::Interactables

namespace Vellgate::Run::Character {

class PickupDetectionBase : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    static void InitializeType(std::function<Interactables::PowerupHandler*()> powerupHandler);

    Engine::CapsuleCollider* _doubleJumpCollider = nullptr;

    Interactables::PowerupHandler* powerupHandler() const { return _powerupHandler; }
    void OnCloned(const Engine::CloneMap& map) override;

protected:
    PickupDetectionBase() = default;
    PickupDetectionBase(const PickupDetectionBase& other)
        : Engine::Behaviour(other), Engine::ITriggerReceiver(), _doubleJumpCollider(other._doubleJumpCollider) {}

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The powerups whose changes this detector hears.
    virtual void WatchedPowerups(std::vector<Interactables::Powerup*>& out) const;
    // After a watched powerup changed, and on enabling.
    virtual void Refresh();

private:
    void Subscribe();
    bool EnsureHandler();

    Interactables::PowerupHandler* _powerupHandler = nullptr;
    std::vector<Engine::Subscription> _subscriptions;
    std::vector<Interactables::Powerup*> _watched;
};

} // namespace Vellgate::Run::Character
