#pragma once
// The counters of one run as the rest of the game reads them: distance,
// score, XP, currencies, coin bags, powerups, revives, the vault and
// keycard flags and the time spent. Most counters are observable values
// the HUD follows.
//
// Events: onTokenPickedUp(tokenTotal) and onHammerPickedUp(hammerTotal)
// after a token / hammer pickup; onCoinBagPickedUp(amount, isModified) for
// a coin bag (its coins are pending, paid as coins later); onAdditionalScoreGained(
// score, bonusWasApplied) for a demolished obstacle.

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "hideout/upgrades/VaultType.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Transform;
}

namespace Vellgate::Analytics {
class ISingleRunAnalytics;
}

namespace Vellgate::Core::Values {
template <class T>
class IEventVariable;
}

namespace Vellgate::Crew {
class CharacterData;
}

namespace Vellgate::Run {
class RunPayoutLedger;
}

namespace Vellgate::Economy {
class CurrencyParameters;
}

namespace Vellgate::Interactables {
class Obstacle;
}

namespace Vellgate::Level {
class LevelChunk;
}

namespace Vellgate::Persistence::Save {
struct RunDataCollection;
}

namespace Vellgate::Run {

class IRunData {
public:
    using IntValue = Core::Values::IEventVariable<int>;
    using FloatValue = Core::Values::IEventVariable<float>;
    using BoolValue = Core::Values::IEventVariable<bool>;

    virtual ~IRunData() = default;

    // The running character; null until the run starts or resumes.
    virtual const Crew::CharacterData* character() const = 0;
    virtual const BoolValue& runCompleted() const = 0;
    virtual const IntValue& speedBoostPickupCount() const = 0;
    virtual const BoolValue& vaultPickedUp() const = 0;
    virtual Hideout::Upgrades::VaultType pickedUpVaultType() const = 0;
    // One pair per currency picked up, in pickup order, zero amounts too.
    virtual std::vector<std::pair<Economy::CurrencyParameters*, int>> currencyAmount() const = 0;
    // What a resumed run's record held under stored identifiers that name no
    // loaded currency kind, as (identifier, amount), kept as it was.
    virtual const std::vector<std::pair<std::string, int>>& unknownCurrencyAmounts() const = 0;
    virtual const IntValue& totalDistance() const = 0;
    virtual int xpGained() const = 0;
    virtual int xpGainedFromMultiplier() const = 0;
    virtual const IntValue& totalXp() const = 0;
    virtual const IntValue& score() const = 0;
    virtual const FloatValue& scoreBoost() const = 0;
    virtual const FloatValue& baseScoreMultiplier() const = 0;
    virtual const FloatValue& secondsSpentInLevel() const = 0;
    virtual const IntValue& freeRevivesUsed() const = 0;
    virtual const IntValue& adRevivesUsed() const = 0;
    virtual const IntValue& keyRevivesUsed() const = 0;
    virtual const Engine::OrderedMap<std::string, int>& powerupPickupCount() const = 0;
    virtual const Engine::OrderedMap<Vellgate::Level::LevelWorld, std::set<Vellgate::Level::LevelZone>>&
    areasVisited() const = 0;
    virtual const Engine::OrderedMap<std::string, int>& powerupSpawnedCount() const = 0;
    virtual const BoolValue& hasKeycard() const = 0;
    virtual const BoolValue& runQuit() const = 0;
    virtual float xpMultiplier() const = 0;
    virtual const std::string& getAwayDroneID() const = 0;

    virtual Engine::EventView<int> onTokenPickedUp() = 0;
    virtual Engine::EventView<int> onHammerPickedUp() = 0;
    virtual Engine::EventView<int, bool> onCoinBagPickedUp() = 0;
    virtual Engine::EventView<int, bool> onAdditionalScoreGained() = 0;

    virtual void RunCompleted() = 0;
    virtual void PickedUpSpeedBoost() = 0;
    // Created with 0 when missing.
    virtual const IntValue& GetEventVariableForCurrency(Economy::CurrencyParameters& currency) = 0;
    virtual int reviveKeyCost() const = 0;
    virtual void IncrementReviveCost() = 0;
    virtual void ObstacleDestroyed(const Interactables::Obstacle& obstacle) = 0;
    virtual void AddCurrency(Economy::CurrencyParameters& currency, int amount) = 0;
    virtual void PickedUpVault(Hideout::Upgrades::VaultType type) = 0;
    virtual Analytics::ISingleRunAnalytics& singleRunAnalytics() const = 0;
    virtual void PowerupSpawned(const std::string& powerupName) = 0;
    virtual void PowerupRerolled(const std::string& powerupName) = 0;
    virtual void PowerupPickedUp(const std::string& powerupName) = 0;
    // The id of the getaway drone the runner took, empty before one.
    virtual const std::string& getawayDroneId() const = 0;
    virtual void setGetawayDroneId(const std::string& id) = 0;
    virtual void AdReviveUsed() = 0;
    virtual void KeyReviveUsed() = 0;
    virtual void FreeReviveUsed() = 0;
    // The payout ledger of bag coins: a picked-up bag's coins are pending
    // until the HUD's payout step moves them to the run's coins
    // (PayOutPendingCoinBagCoins, at most what is pending; returns what it
    // moved) or an end-of-run payout flushes the rest
    // (FlushPendingCoinBagCoins), so each bag pays once, with or without a
    // HUD.
    // The run's ledger of rewards a HUD animation credits later (milestone
    // rewards); settled wherever the bag coins are flushed.
    virtual RunPayoutLedger& payoutLedger() = 0;
    virtual int pendingCoinBagCoins() const = 0;
    virtual int PayOutPendingCoinBagCoins(int amount) = 0;
    virtual void FlushPendingCoinBagCoins() = 0;
    // Everything still waiting for the HUD (the payout ledger, then the bag
    // coins) is paid into the run now: done before every payout of the run.
    virtual void SettlePendingPayouts() = 0;
    virtual void CoinBagSpawn(Engine::Transform* coinBag) = 0;
    virtual void CoinBagDespawn(Engine::Transform* coinBag) = 0;
    virtual void ChunkEntered(const Vellgate::Level::LevelChunk& chunk) = 0;
    // Counts the bags missed: those despawned without a pickup plus those
    // still spawned behind characterPositionZ.
    virtual void CalculateMissedCoinBags(float characterPositionZ) = 0;
    // True for a new best score over all characters.
    virtual bool SaveStatsFinishedRun(bool updateHighScores, bool updatePowerups) = 0;
    virtual void SaveStatsStoppedRun(bool updatePowerups) = 0;
    virtual Persistence::Save::RunDataCollection GetCurrentSaveData() = 0;
    virtual void LogEndOfRun(std::optional<bool> isNewHighscore, int characterLevelBeforeXp) = 0;
    virtual void RunQuit() = 0;
    // distance x DistanceToScoreFactor x the base score multiplier.
    virtual float ConvertDistanceToScore(float distance) const = 0;
    virtual void SetGetAwayDroneID(std::string id) = 0;
};

} // namespace Vellgate::Run
