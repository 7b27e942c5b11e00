#pragma once
// The SlowFall powerup: the runner falls slowly while it runs. Its time
// counts down like any duration powerup's, but it ends only on the ground:
// run out in mid-air, it stays Active with timeLeft 0 until the runner
// lands. Its workshop upgrade unlocks through the cascading unlocks.

#include "interactables/DurationPowerupOf.h"

namespace Vellgate::Interactables {

class SlowFallPowerup : public DurationPowerupOf<SlowFallPowerup> {
public:
    static constexpr const char* className = "SlowFallPowerup";
    using DurationPowerupOf<SlowFallPowerup>::DurationPowerupOf;

    void OnUpdate(float deltaTime) override;
};

} // namespace Vellgate::Interactables
