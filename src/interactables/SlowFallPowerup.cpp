/*
 * Passes the countdown whether the runner is grounded, taking a missing run as grounded so the
 * time can still end.
 */
#include "interactables/SlowFallPowerup.h"

#include "interactables/IPowerupRun.h"

namespace Vellgate::Interactables {

void SlowFallPowerup::OnUpdate(float deltaTime) {
    CountDownEndingOnGround(deltaTime, !powerupRun() || powerupRun()->isRunnerGrounded());
}

} // namespace Vellgate::Interactables
