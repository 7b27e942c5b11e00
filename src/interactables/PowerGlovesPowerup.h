#pragma once
// The PowerGloves powerup: a duration powerup. Its own effects arrive with the
// powerup kinds; the life cycle, duration and infinite period are shared.

#include "interactables/DurationPowerupOf.h"

namespace Vellgate::Interactables {

class PowerGlovesPowerup : public DurationPowerupOf<PowerGlovesPowerup> {
public:
    static constexpr const char* className = "PowerGlovesPowerup";
    using DurationPowerupOf<PowerGlovesPowerup>::DurationPowerupOf;
};

} // namespace Vellgate::Interactables
