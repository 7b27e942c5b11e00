/*
 * Wraps an inner drone pickup and reports to the run through a type-wide context provider. The
 * provider is asked at each spawn and touch, so the context may change or be null between them.
 * Model and flight are delegated to the inner pickup when there is one.
 */
#include "interactables/GetawayDronePickup.h"

#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "interactables/PowerupReferences.h"

namespace Vellgate::Interactables {

// A function-local static is built on first use, so InitializeType does not depend on the order in
// which statics are initialised.
GetawayDronePickup::ContextProvider& GetawayDronePickup::Provider() {
    static ContextProvider provider;
    return provider;
}

void GetawayDronePickup::InitializeType(ContextProvider contextProvider) { Provider() = std::move(contextProvider); }

Engine::Transform* GetawayDronePickup::modelContainer() const {
    return _droneRidePickup ? _droneRidePickup->modelContainer() : transform();
}

void GetawayDronePickup::Transition(Engine::Transform* target, std::function<void()> onTransitionFinished) {
    // Without an inner pickup the callback runs before Transition returns, so a ride that waits
    // for it still starts.
    if (_droneRidePickup) _droneRidePickup->Transition(target, std::move(onTransitionFinished));
    else if (onTransitionFinished) onTransitionFinished();
}

// Only the collider's x size changes; y and z keep their values. A reused pickup still has its
// former id and width until this is called, so call it for each spawn.
void GetawayDronePickup::SetDroneAttributes(bool withVisibleArrows, bool threeLanesWide, std::string id) {
    if (_flashingArrows) _flashingArrows->SetActive(withVisibleArrows);
    if (_collider) {
        Engine::Vector3 size = _collider->size();
        size.x = threeLanesWide ? 6.0f : 2.0f;
        _collider->setSize(size);
    }
    _id = std::move(id);
}

void GetawayDronePickup::OnSpawn() {
    InteractableObject<GetawayDronePickup>::OnSpawn();
    static const PowerupReferences references;
    const PowerupReferenceCollection* row = references.GetPowerupReferenceFromPowerupType(PowerupType::DroneRide);
    const ContextProvider& provider = Provider();
    if (IPowerupPickupContext* context = provider ? provider() : nullptr; context && row)
        context->PowerupSpawned(row->powerupName);
}

void GetawayDronePickup::OnPlayerCollision(Engine::Transform* player) {
    // Read before the base call, which may change it. A touch on an inactive pickup must not
    // replace the run's getaway-drone id.
    const bool wasActive = active();
    InteractableObject<GetawayDronePickup>::OnPlayerCollision(player);
    if (!wasActive) return;
    const ContextProvider& provider = Provider();
    if (IPowerupPickupContext* context = provider ? provider() : nullptr) context->SetGetawayDroneId(_id);
}

void GetawayDronePickup::OnCloned(const Engine::CloneMap& map) {
    InteractableObject<GetawayDronePickup>::OnCloned(map);
    _droneRidePickup = map.Map(_droneRidePickup);
    _flashingArrows = map.Map(_flashingArrows);
    _collider = map.Map(_collider);
}

// _id is not registered; it arrives through SetDroneAttributes.
void GetawayDronePickup::Reflect(Engine::TypeBuilder<GetawayDronePickup>& t) {
    t.Name("GetawayDronePickup")
        .Base<Engine::Behaviour>()
        .Field("_droneRidePickup", &GetawayDronePickup::_droneRidePickup)
        .Field("_flashingArrows", &GetawayDronePickup::_flashingArrows)
        .Field("_collider", &GetawayDronePickup::_collider);
}

} // namespace Vellgate::Interactables
