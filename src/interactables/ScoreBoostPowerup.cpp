/*
 * Raises the run's score boost when the powerup starts and lowers it by the same amount when it
 * ends. The amount is read from the power upgrade at the start and kept in _power, which links the
 * two calls.
 */
#include "interactables/ScoreBoostPowerup.h"

#include "interactables/IPowerupRun.h"
#include "interactables/ScoreBootPowerupData.h"

namespace Vellgate::Interactables {

ScoreBoostPowerup::ScoreBoostPowerup(std::shared_ptr<Hideout::Upgrades::Upgrade> durationUpgrade,
                                     std::shared_ptr<Economy::IUnlockService> unlockService,
                                     const UnlockablePowerUpData* powerupData,
                                     std::shared_ptr<IInfinitePowerupService> infinitePowerupService,
                                     std::shared_ptr<Crew::IBonusEffectService> bonusEffectService,
                                     std::shared_ptr<Hideout::Upgrades::Upgrade> powerUpgrade,
                                     std::shared_ptr<IPowerupRun> run)
    : DurationPowerupOf(std::move(durationUpgrade), std::move(unlockService), powerupData,
                        std::move(infinitePowerupService), std::move(bonusEffectService), std::move(run)),
      _powerUpgrade(std::move(powerUpgrade)) {}

// Without an upgrade, or without a value for its current tier, the power is 0 and the boost is
// raised by nothing.
void ScoreBoostPowerup::OnStarted() {
    const auto tier = _powerUpgrade ? _powerUpgrade->currentTierValue() : std::nullopt;
    _power = tier ? *tier : 0.0f;
    DurationPowerupOf<ScoreBoostPowerup>::OnStarted();
    if (IPowerupRun* run = powerupRun()) run->IncreaseScoreBoost(_power);
    // If the data is missing or of another type, the cast gives null and both analytics names are
    // passed empty.
    const auto* data = dynamic_cast<const ScoreBootPowerupData*>(powerupData());
    UnlockDurationUpgradeOnFirstUse({data ? std::string_view(data->scoreBoostDurationAnalyticsName) : "",
                                     data ? std::string_view(data->scoreBoostPowerAnalyticsName) : ""});
}

// Takes back the stored _power instead of reading the tier again: a start at 2 is undone by 2 even
// if the upgrade's tier has changed meanwhile.
void ScoreBoostPowerup::OnEnded() {
    DurationPowerupOf<ScoreBoostPowerup>::OnEnded();
    if (IPowerupRun* run = powerupRun()) run->DecreaseScoreBoost(_power);
}

} // namespace Vellgate::Interactables
