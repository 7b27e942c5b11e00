#pragma once
// The DoubleJump powerup: the runner may jump again in the air while it
// runs. Its time counts down like any duration powerup's, but it ends only
// on the ground: run out in mid-air, it stays Active with timeLeft 0 until
// the runner lands. Its first use in a real level unlocks its duration
// upgrade.

#include "interactables/DurationPowerupOf.h"

namespace Vellgate::Interactables {

class DoubleJumpPowerup : public DurationPowerupOf<DoubleJumpPowerup> {
public:
    static constexpr const char* className = "DoubleJumpPowerup";
    using DurationPowerupOf<DoubleJumpPowerup>::DurationPowerupOf;

    void OnUpdate(float deltaTime) override;

protected:
    void OnStarted() override;
};

} // namespace Vellgate::Interactables
