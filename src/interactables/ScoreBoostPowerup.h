#pragma once
// The ScoreBoost powerup: a duration powerup. Its own effects arrive with the
// powerup kinds; the life cycle, duration and infinite period are shared.

#include "interactables/DurationPowerupOf.h"

namespace Vellgate::Interactables {

class ScoreBoostPowerup : public DurationPowerupOf<ScoreBoostPowerup> {
public:
    static constexpr const char* className = "ScoreBoostPowerup";
    using DurationPowerupOf<ScoreBoostPowerup>::DurationPowerupOf;
};

} // namespace Vellgate::Interactables
