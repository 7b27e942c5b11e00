#pragma once
// The SlowFall powerup: a duration powerup. Its own effects arrive with the
// powerup kinds; the life cycle, duration and infinite period are shared.

#include "interactables/DurationPowerupOf.h"

namespace Vellgate::Interactables {

class SlowFallPowerup : public DurationPowerupOf<SlowFallPowerup> {
public:
    static constexpr const char* className = "SlowFallPowerup";
    using DurationPowerupOf<SlowFallPowerup>::DurationPowerupOf;
};

} // namespace Vellgate::Interactables
