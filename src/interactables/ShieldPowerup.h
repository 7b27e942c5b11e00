#pragma once
// The Shield powerup: a duration powerup. Its own effects arrive with the
// powerup kinds; the life cycle, duration and infinite period are shared.

#include "interactables/DurationPowerupOf.h"

namespace Vellgate::Interactables {

class ShieldPowerup : public DurationPowerupOf<ShieldPowerup> {
public:
    static constexpr const char* className = "ShieldPowerup";
    using DurationPowerupOf<ShieldPowerup>::DurationPowerupOf;
};

} // namespace Vellgate::Interactables
