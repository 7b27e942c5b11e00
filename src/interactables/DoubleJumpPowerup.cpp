/*
 * Adds to the shared duration powerup a start that passes on the upgrade's name and a countdown
 * told whether the runner stands.
 */
#include "interactables/DoubleJumpPowerup.h"

#include "interactables/DoubleJumpPowerupData.h"
#include "interactables/IPowerupRun.h"

namespace Vellgate::Interactables {

void DoubleJumpPowerup::OnStarted() {
    DurationPowerupOf<DoubleJumpPowerup>::OnStarted();
    const auto* data = dynamic_cast<const DoubleJumpPowerupData*>(powerupData());
    UnlockDurationUpgradeOnFirstUse({data ? std::string_view(data->doubleJumpDurationAnalyticsName) : ""});
}

void DoubleJumpPowerup::OnUpdate(float deltaTime) {
    // Without a run the runner counts as grounded.
    CountDownEndingOnGround(deltaTime, !powerupRun() || powerupRun()->isRunnerGrounded());
}

} // namespace Vellgate::Interactables
