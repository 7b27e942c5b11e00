#pragma once
// The CoinMultiplier powerup: a duration powerup. Its own effects arrive with the
// powerup kinds; the life cycle, duration and infinite period are shared.

#include "interactables/DurationPowerupOf.h"

namespace Vellgate::Interactables {

class CoinMultiplierPowerup : public DurationPowerupOf<CoinMultiplierPowerup> {
public:
    static constexpr const char* className = "CoinMultiplierPowerup";
    using DurationPowerupOf<CoinMultiplierPowerup>::DurationPowerupOf;
};

} // namespace Vellgate::Interactables
