/*
 * Gives the reward its reflected name and PowerupUnlockLootParametersBase as its base, and adds no
 * field of its own.
 */
#include "economy/DroneRideUnlockLootParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void DroneRideUnlockLootParameters::Reflect(Engine::TypeBuilder<DroneRideUnlockLootParameters>& t) {
    t.Name("DroneRideUnlockLootParameters").Base<PowerupUnlockLootParametersBase>();
}

} // namespace Vellgate::Economy
