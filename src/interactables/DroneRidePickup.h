#pragma once
// The DroneRidePickup pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class DroneRidePickup : public InteractableObject<DroneRidePickup> {
public:
    DroneRidePickup() = default;
    DroneRidePickup(const DroneRidePickup& other) = default;
};

} // namespace Vellgate::Interactables
