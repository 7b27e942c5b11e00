#pragma once
// The DroneRide powerup: a duration powerup. Its own effects arrive with the
// powerup kinds; the life cycle, duration and infinite period are shared.

#include "interactables/DurationPowerupOf.h"

namespace Vellgate::Interactables {

class DroneRidePowerup : public DurationPowerupOf<DroneRidePowerup> {
public:
    static constexpr const char* className = "DroneRidePowerup";
    using DurationPowerupOf<DroneRidePowerup>::DurationPowerupOf;
};

} // namespace Vellgate::Interactables
