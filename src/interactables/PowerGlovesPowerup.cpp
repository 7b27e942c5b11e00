/*
 * Lets the gloves outlast their clock: a frame first spends timeLeft, and only the overtime beyond
 * it drains both the grace renewed by a late hit and the cap set at the start. Whichever reaches
 * zero first ends them.
 */
#include "interactables/PowerGlovesPowerup.h"

namespace Vellgate::Interactables {

void PowerGlovesPowerup::OnStarted() {
    _currentGracePeriodDuration = 0.0f;
    const PowerGlovesPowerupData* gloves = data();
    _gracePeriodMaxDuration = gloves ? gloves->maxGracePeriod : 0.0f;
    DurationPowerupOf<PowerGlovesPowerup>::OnStarted();
}

void PowerGlovesPowerup::OnObstacleHit() {
    const PowerGlovesPowerupData* gloves = data();
    if (!gloves || state() != State::Active) return;
    if (timeLeft() < gloves->gracePeriodOnHit) _currentGracePeriodDuration = gloves->gracePeriodOnHit;
}

void PowerGlovesPowerup::OnUpdate(float deltaTime) {
    if (deltaTime < timeLeft()) {
        setTimeLeft(timeLeft() - deltaTime);
        return;
    }
    // With 0.1 s left and a 0.25 s frame the overtime is 0.15 s; from then on timeLeft is 0 and
    // the whole frame counts.
    const float overtime = deltaTime - timeLeft();
    _currentGracePeriodDuration -= overtime;
    _gracePeriodMaxDuration -= overtime;
    setTimeLeft(0.0f);
    if (_currentGracePeriodDuration <= 0.0f || _gracePeriodMaxDuration <= 0.0f) End();
}

} // namespace Vellgate::Interactables
