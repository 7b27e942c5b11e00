#pragma once
// The coin magnet powerup: a duration powerup. Its own effects arrive with the
// powerup kinds; the life cycle, duration and infinite period are shared.

#include "interactables/DurationPowerupOf.h"

namespace Vellgate::Interactables {

class CoinMagnetPowerup : public DurationPowerupOf<CoinMagnetPowerup> {
public:
    static constexpr const char* className = "CoinMagnetPowerup";
    using DurationPowerupOf<CoinMagnetPowerup>::DurationPowerupOf;
};

} // namespace Vellgate::Interactables
