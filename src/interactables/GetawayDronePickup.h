#pragma once
// The GetawayDronePickup pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class GetawayDronePickup : public InteractableObject<GetawayDronePickup> {
public:
    GetawayDronePickup() = default;
    GetawayDronePickup(const GetawayDronePickup& other) = default;
};

} // namespace Vellgate::Interactables
