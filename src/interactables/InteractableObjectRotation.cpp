/*
 * Keeps a list of live coins and turns them all by one shared step. The event handlers set up in
 * Enable give a spawned coin its starting angle, list it, and unlist it on pickup or despawn. The
 * list holds plain pointers and owns nothing, so a coin must leave it before it is destroyed.
 */
#include "interactables/InteractableObjectRotation.h"

#include "engine/scene/Transform.h"
#include "interactables/CoinPickup.h"
#include "interactables/CurrencyPickupReaction.h"
#include "interactables/FiveCoinPickup.h"

#include <algorithm>

namespace Vellgate::Interactables {

namespace {
const Engine::Vector3 Up(0.0f, 1.0f, 0.0f);
}

Engine::Quaternion InteractableObjectRotation::GetRotationBasedOnWorldZ(float z) {
    // At z = 10 the angle is -75 degrees; the pattern repeats every 48 units.
    return glm::angleAxis(glm::radians(-7.5f * z), Up);
}

void InteractableObjectRotation::Enable() {
    // Starting clean keeps a second Enable from subscribing the handlers twice.
    Disable();
    _activeObjects.reserve(256);
    _subscriptions.push_back(CurrencyPickupReaction::pickingUpCurrency().Subscribe(
        [this](ICurrencyPickup& pickup) { RemoveObject(dynamic_cast<InteractableObjectBase*>(&pickup)); }));
    _subscriptions.push_back(CoinPickup::spawned().Subscribe([this](CoinPickup& coin) {
        coin.SetRotation(GetRotationBasedOnWorldZ(coin.transform()->position().z));
        Add(coin);
    }));
    _subscriptions.push_back(FiveCoinPickup::spawned().Subscribe([this](FiveCoinPickup& coin) {
        coin.SetRotation(GetRotationBasedOnWorldZ(coin.transform()->position().z));
        Add(coin);
    }));
    _subscriptions.push_back(CoinPickup::despawned().Subscribe([this](CoinPickup& coin) { RemoveObject(&coin); }));
    _subscriptions.push_back(
        FiveCoinPickup::despawned().Subscribe([this](FiveCoinPickup& coin) { RemoveObject(&coin); }));
}

void InteractableObjectRotation::Disable() {
    // The handlers capture this, so their subscriptions must not outlive the object.
    _subscriptions.clear();
    _activeObjects.clear();
}

void InteractableObjectRotation::RotateObjects(float deltaTime) {
    const Engine::Quaternion step = glm::angleAxis(glm::radians(-180.0f * deltaTime), Up);
    for (InteractableObjectBase* coin : _activeObjects)
        coin->Rotate(step);
}

void InteractableObjectRotation::Add(InteractableObjectBase& coin) {
    // A coin listed twice would turn at double speed.
    if (std::find(_activeObjects.begin(), _activeObjects.end(), &coin) == _activeObjects.end())
        _activeObjects.push_back(&coin);
}

void InteractableObjectRotation::RemoveObject(const InteractableObjectBase* coin) {
    // The cast in the pickup handler gives null for a currency pickup that is not an
    // InteractableObjectBase.
    if (!coin) return;
    auto it = std::find(_activeObjects.begin(), _activeObjects.end(), coin);
    if (it != _activeObjects.end()) _activeObjects.erase(it);
}

} // namespace Vellgate::Interactables
