#pragma once
// The reward that unlocks the DroneRidePowerup.

#include "economy/PowerupUnlockLootParameters.h"

namespace Vellgate::Interactables {
class DroneRidePowerup;
}

namespace Vellgate::Economy {

class DroneRideUnlockLootParameters final : public PowerupUnlockLootParameters<Interactables::DroneRidePowerup> {
public:
    static void Reflect(Engine::TypeBuilder<DroneRideUnlockLootParameters>& t);
};

} // namespace Vellgate::Economy
