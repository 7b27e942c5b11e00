#pragma once
// The MicroMissionPickup pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class MicroMissionPickup : public InteractableObject<MicroMissionPickup> {
public:
    MicroMissionPickup() = default;
    MicroMissionPickup(const MicroMissionPickup& other) = default;
};

} // namespace Vellgate::Interactables
