#pragma once
// The PowerGloves powerup: a duration powerup with a grace period. A
// demolition while less than the data's gracePeriodOnHit is left renews a
// grace of that length; once the time has run out the gloves stay on
// (timeLeft 0) while a grace lasts, for at most maxGracePeriod seconds of
// overtime in all. Without a demolition in that last window they end on
// the frame their time runs out.

#include "interactables/DurationPowerupOf.h"
#include "interactables/PowerGlovesPowerupData.h"

namespace Vellgate::Interactables {

class PowerGlovesPowerup : public DurationPowerupOf<PowerGlovesPowerup> {
public:
    static constexpr const char* className = "PowerGlovesPowerup";
    using DurationPowerupOf<PowerGlovesPowerup>::DurationPowerupOf;

    // The runner smashed an obstacle with the gloves.
    void OnObstacleHit();
    // The infinite-powerup service is not asked: the gloves count their own
    // time and overtime.
    void OnUpdate(float deltaTime) override;

    float currentGracePeriodDuration() const { return _currentGracePeriodDuration; }
    float gracePeriodMaxDuration() const { return _gracePeriodMaxDuration; }

protected:
    void OnStarted() override;

private:
    const PowerGlovesPowerupData* data() const { return dynamic_cast<const PowerGlovesPowerupData*>(powerupData()); }

    float _currentGracePeriodDuration = 0.0f;
    float _gracePeriodMaxDuration = 0.0f;
};

} // namespace Vellgate::Interactables
