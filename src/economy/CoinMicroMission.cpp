/*
 * Runs a coin-collecting mission from pickup events. The constructor sets the goal, subscribes to
 * the run's currency pickups, and builds the spawn weight modifier and the objective text. Each
 * pickup then passes a currency check and up to two powerup checks before its amount is added to
 * the progress, and End drops the subscription before the base class finishes the mission.
 */
#include "economy/CoinMicroMission.h"

#include "economy/CoinBagParameters.h"
#include "economy/CoinParameters.h"
#include "economy/IMicroMissionRun.h"
#include "economy/PowerupMicroMission.h"
#include "engine/base/TextFormat.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/DroneRidePowerup.h"
#include "interactables/PowerupHandler.h"
#include "localization/StringID.h"

#include <cmath>

namespace Vellgate::Economy {

using Interactables::PowerupType;

namespace {

// True when the two values share a bit; None has none, so a mission without a powerup skips both
// powerup checks.
bool Contains(PowerupType value, PowerupType flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

// A missing powerup counts as inactive, which lets callers pass null when there is no handler.
bool IsInactive(const Interactables::Powerup* powerup) {
    return !powerup || powerup->state() == Interactables::Powerup::State::Inactive;
}

} // namespace

CoinMicroMission::CoinMicroMission(IMicroMissionRun& run, int count, int budget, const BudgetedLootTable* lootTable,
                                   float expiresInSeconds, PowerupType usingPowerup, float powerupSpawnWeightMultiplier,
                                   Interactables::PowerupHandler* powerups)
    : TimedAbstractMicroMission(run, expiresInSeconds, budget, lootTable), _powerups(powerups),
      _usePowerup(usingPowerup), _expiresInSeconds(expiresInSeconds) {
    _progress = 0.0f;
    _state = MissionState::Started;
    _goal = static_cast<float>(count);
    // The callback captures this, so the subscription is held in a member and ends with the
    // mission. The third event argument is ignored.
    _pickups = run.onPickupCurrency().Subscribe(
        [this](CurrencyParameters& currency, int amount, bool) { OnPickupCurrency(currency, amount); });
    // Without a named powerup no modifier is set here.
    if (usingPowerup != PowerupType::None)
        _powerupWeightMultiplier =
            PowerupWeightModifier{PowerupMicroMission::PowerupTypeName(usingPowerup), powerupSpawnWeightMultiplier};
    // Both numbers are passed even to untimed texts, where the limit has no meaning. The limit is
    // rounded to the nearest second, halves away from zero, so 29.5 shows as 30.
    _objective = Engine::Format(LocalizedText(ObjectiveKey(usingPowerup, expiresInSeconds > 0.0f)), count,
                                static_cast<int>(std::lround(expiresInSeconds)));
}

// Answers the localization key, not the text. The switch matches single values, so a combination
// of powerup flags falls to the empty key even though the pickup checks would test each flag.
std::string CoinMicroMission::ObjectiveKey(PowerupType usingPowerup, bool timed) {
    using Localization::StringID;
    switch (usingPowerup) {
    case PowerupType::None:
        return timed ? StringID::MicroMissionCollectCoinsInSeconds : StringID::MicroMissionCollectCoins;
    case PowerupType::CoinMagnet:
        return timed ? StringID::MicroMissionCollectCoinsInSecondsUsingMagnet
                     : StringID::MicroMissionCollectCoinsUsingMagnet;
    case PowerupType::CoinMultiplier:
        return timed ? StringID::MicroMissionCollectCoinsInSecondsUsingCoinMultiplier
                     : StringID::MicroMissionCollectCoinsUsingCoinMultiplier;
    case PowerupType::DoubleJump:
        return timed ? StringID::MicroMissionCollectCoinsInSecondsUsingDoubleJump
                     : StringID::MicroMissionCollectCoinsUsingDoubleJump;
    case PowerupType::ScoreBoost:
        return timed ? StringID::MicroMissionCollectCoinsInSecondsUsingScoreBoost
                     : StringID::MicroMissionCollectCoinsUsingScoreBoost;
    case PowerupType::DroneRide:
        return timed ? StringID::MicroMissionCollectCoinsInSecondsUsingDroneRide
                     : StringID::MicroMissionCollectCoinsUsingDroneRide;
    default:
        return "";
    }
}

void CoinMicroMission::OnPickupCurrency(CurrencyParameters& currency, int amount) {
    // Other currencies raise the same event and must not count; coins and coin bags are told apart
    // from them by their parameter type.
    if (!dynamic_cast<CoinParameters*>(&currency) && !dynamic_cast<CoinBagParameters*>(&currency)) return;
    // With the magnet named, a pickup of 5 coins while it is inactive adds nothing, and the same
    // pickup while it is active adds 5. If both the magnet and the drone ride are flagged, both
    // must be running.
    if (Contains(_usePowerup, PowerupType::CoinMagnet) &&
        IsInactive(_powerups ? _powerups->coinMagnetPowerup() : nullptr))
        return;
    if (Contains(_usePowerup, PowerupType::DroneRide) &&
        IsInactive(_powerups ? _powerups->droneRidePowerup() : nullptr))
        return;
    IncreaseProgress(amount);
}

std::string CoinMicroMission::GetAnalyticsId() const {
    const std::string powerup = PowerupMicroMission::PowerupTypeName(_usePowerup);
    // The limit is part of the id only when it is above zero, the same test that picks the timed
    // objective text.
    if (_expiresInSeconds > 0.0f)
        return Engine::Format("CoinMissions_{0}_{1}_{2}s_{3}", _goal, powerup, _expiresInSeconds, budget());
    return Engine::Format("CoinMissions_{0}_{1}_{2}", _goal, powerup, budget());
}

void CoinMicroMission::End(MissionState newState, EventHandler* eventHandler) {
    // Assigning an empty subscription releases the old one, so no pickup can add progress while or
    // after the base class ends the mission.
    _pickups = Engine::Subscription();
    TimedAbstractMicroMission::End(newState, eventHandler);
}

} // namespace Vellgate::Economy
