#pragma once
// The ScoreBoost powerup: adds its power (the current tier of the
// workshop's score-boost power, 0 without one) to the run's score boost at
// its start and takes the same amount away at its end. A restart only
// renews the time: the power is neither added again nor re-read. Its first
// use in a real level unlocks its duration upgrade.

#include "interactables/DurationPowerupOf.h"

namespace Vellgate::Interactables {

class IPowerupRun;

class ScoreBoostPowerup : public DurationPowerupOf<ScoreBoostPowerup> {
public:
    static constexpr const char* className = "ScoreBoostPowerup";
    ScoreBoostPowerup(std::shared_ptr<Hideout::Upgrades::Upgrade> durationUpgrade,
                      std::shared_ptr<Economy::IUnlockService> unlockService, const UnlockablePowerUpData* powerupData,
                      std::shared_ptr<IInfinitePowerupService> infinitePowerupService,
                      std::shared_ptr<Crew::IBonusEffectService> bonusEffectService,
                      std::shared_ptr<Hideout::Upgrades::Upgrade> powerUpgrade = nullptr,
                      std::shared_ptr<IPowerupRun> run = nullptr);

    // The boost of the current activation.
    float power() const { return _power; }

protected:
    void OnStarted() override;
    void OnRestarted() override { DurationPowerupOf<ScoreBoostPowerup>::OnStarted(); }
    void OnEnded() override;

private:
    std::shared_ptr<Hideout::Upgrades::Upgrade> _powerUpgrade;
    float _power = 0.0f;
};

} // namespace Vellgate::Interactables
