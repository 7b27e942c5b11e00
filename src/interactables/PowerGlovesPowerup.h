#pragma once
// The PowerGloves powerup: a duration powerup. Its own effects arrive with the
// powerup kinds; the life cycle, duration and infinite period are shared.
// OnObstacleHit keeps the gloves on for their data's grace on hit when
// less than that is left, so the obstacle right after the one smashed is
// smashed too.

#include "interactables/DurationPowerupOf.h"
#include "interactables/PowerGlovesPowerupData.h"

namespace Vellgate::Interactables {

class PowerGlovesPowerup : public DurationPowerupOf<PowerGlovesPowerup> {
public:
    static constexpr const char* className = "PowerGlovesPowerup";
    using DurationPowerupOf<PowerGlovesPowerup>::DurationPowerupOf;

    void OnObstacleHit() {
        const auto* data = dynamic_cast<const PowerGlovesPowerupData*>(powerupData());
        if (!data || state() != State::Active) return;
        if (timeLeft() < data->gracePeriodOnHit) setTimeLeft(data->gracePeriodOnHit);
    }
};

} // namespace Vellgate::Interactables
