#pragma once
// Collect coins: counts the coins and coin bags picked up in the run (a bag
// its whole amount), optionally within a time limit. Named after the coin
// magnet or the drone ride, it counts only while that powerup is not
// Inactive (paused counts); named after any other powerup it counts every
// coin. A mission named after a powerup raises that powerup's spawn weight
// while it runs.
//
// Objective: "MicroMissionCollectCoins[InSeconds][Using<Powerup>]" with the
// goal and the time limit, rounded; other powerups have the empty key.
// Analytics id: "CoinMissions_{goal}_{powerup}_{limit}s_{budget}" with a
// limit, else "CoinMissions_{goal}_{powerup}_{budget}".

#include "economy/TimedAbstractMicroMission.h"
#include "interactables/PowerupType.h"

namespace Vellgate::Interactables {
class PowerupHandler;
}

namespace Vellgate::Economy {

class CurrencyParameters;

class CoinMicroMission final : public TimedAbstractMicroMission {
public:
    // powerups: for the magnet and drone-ride rules; none counts as Inactive.
    CoinMicroMission(IMicroMissionRun& run, int count, int budget, const BudgetedLootTable* lootTable,
                     float expiresInSeconds, Interactables::PowerupType usingPowerup,
                     float powerupSpawnWeightMultiplier, Interactables::PowerupHandler* powerups);

    std::string GetAnalyticsId() const override;
    static std::string ObjectiveKey(Interactables::PowerupType usingPowerup, bool timed);

protected:
    void End(MissionState newState, EventHandler* eventHandler) override;

private:
    void OnPickupCurrency(CurrencyParameters& currency, int amount);

    Interactables::PowerupHandler* _powerups;
    Interactables::PowerupType _usePowerup;
    float _expiresInSeconds;
    Engine::Subscription _pickups;
};

} // namespace Vellgate::Economy
