#pragma once
// The SpeedSuit powerup: a duration powerup. Its own effects arrive with the
// powerup kinds; the life cycle, duration and infinite period are shared.

#include "interactables/DurationPowerupOf.h"

namespace Vellgate::Interactables {

class SpeedSuitPowerup : public DurationPowerupOf<SpeedSuitPowerup> {
public:
    static constexpr const char* className = "SpeedSuitPowerup";
    using DurationPowerupOf<SpeedSuitPowerup>::DurationPowerupOf;
};

} // namespace Vellgate::Interactables
