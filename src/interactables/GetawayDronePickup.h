#pragma once
// The getaway drone pickup: a drone pickup of its own (the inner
// DroneRidePickup flies) with flashing arrows and a box collider six units
// wide over three lanes, two otherwise. Spawned, it counts a drone-ride
// spawn in the current run; touched, it reacts as every pickup and then
// stores its id as the run's getaway-drone id.

#include "interactables/DroneRidePickup.h"
#include "interactables/IPowerupPickupContext.h"
#include "interactables/InteractableObject.h"

#include <functional>
#include <string>

namespace Engine {
class BoxCollider;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Interactables {

class GetawayDronePickup : public InteractableObject<GetawayDronePickup> {
public:
    using ContextProvider = std::function<IPowerupPickupContext*()>;

    GetawayDronePickup() = default;
    GetawayDronePickup(const GetawayDronePickup& other) = default;

    // Type-wide, from the composition root; an empty provider forgets it.
    static void InitializeType(ContextProvider contextProvider);

    Engine::Transform* modelContainer() const override;
    DroneRidePickup* droneRidePickup() const { return _droneRidePickup; }
    const std::string& id() const { return _id; }
    void Transition(Engine::Transform* target, std::function<void()> onTransitionFinished);
    void SetDroneAttributes(bool withVisibleArrows, bool threeLanesWide, std::string id);
    void OnPlayerCollision(Engine::Transform* player) override;
    void OnCloned(const Engine::CloneMap& map) override;

    DroneRidePickup* _droneRidePickup = nullptr;
    Engine::SceneObject* _flashingArrows = nullptr;
    Engine::BoxCollider* _collider = nullptr;

    static void Reflect(Engine::TypeBuilder<GetawayDronePickup>& t);

protected:
    void OnSpawn() override;

private:
    static ContextProvider& Provider();
    std::string _id;
};

} // namespace Vellgate::Interactables
