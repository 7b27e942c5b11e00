#pragma once
// The spin of every coin and five-coin on the track, owned by the level:
// Enable follows the coins' spawns and despawns and the currency
// reaction's pickups; a spawned coin starts turned by -7.5 x its world z
// degrees about the vertical axis (neighbours out of phase), and each
// RotateObjects(dt) turns every spinning coin by -180 x dt degrees (a
// doubled coin half that). Picked-up and despawned coins stop spinning.
// Disable drops everything.
//
// Reuses its list: no allocation per frame once it has its size.

#include "engine/base/Math.h"
#include "engine/base/Subscription.h"

#include <vector>

namespace Vellgate::Interactables {

class InteractableObjectBase;

class InteractableObjectRotation {
public:
    InteractableObjectRotation() = default;
    InteractableObjectRotation(const InteractableObjectRotation&) = delete;
    InteractableObjectRotation& operator=(const InteractableObjectRotation&) = delete;
    ~InteractableObjectRotation() { Disable(); }

    void Enable();
    void Disable();
    void RotateObjects(float deltaTime);
    static Engine::Quaternion GetRotationBasedOnWorldZ(float z);
    int spinningCount() const { return static_cast<int>(_activeObjects.size()); }

private:
    void Add(InteractableObjectBase& coin);
    void RemoveObject(const InteractableObjectBase* coin);

    std::vector<InteractableObjectBase*> _activeObjects;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Vellgate::Interactables
