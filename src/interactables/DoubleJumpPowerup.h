#pragma once
// The DoubleJump powerup: a duration powerup. Its own effects arrive with the
// powerup kinds; the life cycle, duration and infinite period are shared.

#include "interactables/DurationPowerupOf.h"

namespace Vellgate::Interactables {

class DoubleJumpPowerup : public DurationPowerupOf<DoubleJumpPowerup> {
public:
    static constexpr const char* className = "DoubleJumpPowerup";
    using DurationPowerupOf<DoubleJumpPowerup>::DurationPowerupOf;
};

} // namespace Vellgate::Interactables
