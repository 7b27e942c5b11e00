#pragma once
// The counters of one run (see IRunData). It turns the level's progress in
// world units into run distance (GameData), score (DistanceToScoreFactor
// times the multiplier in force while each stretch was run, published
// rounded down) and season-pass XP (rounded, halves to even); stores the
// per-character statistics at the end of a run; and produces and restores
// the run-data part of the resume record.
//
// scoreMultiplier = (scoreBoost + baseScoreMultiplier) x (1 + the summed
// score-multiplier bonus effects). A demolished obstacle's score shows in
// score at the next distance progress.
//
// A resumed run (a saved record given) shows its saved distance and score
// at once and counts XP only for the distance run after resuming; a saved
// currency whose identifier names no loaded kind (a kind renamed in the
// data) is kept as it was (unknownCurrencyAmounts, written into every later
// resume record and paid under its identifier) and logged as a warning with
// its identifier and amount.
//
// Parts other than GameData may be null: without analytics a private
// recording collector is used; without a character service the character
// stays null and no statistics are stored; without the season pass no XP
// is earned and the XP multiplier is 1; without bonus effects they sum to
// 0; without obstacle data a demolished obstacle scores nothing; without
// the infinite-powerup service no infinite use is measured.
//
// Infinite powerups: each one picked up while it had real time left counts
// the run seconds it was in use, at most that time left, summed before a
// resume record and the end-of-run report.
//
// Fails: a null GameData throws ArgumentNullError("gameData").

#include "core/values/EventVariableBool.h"
#include "core/values/EventVariableFloat.h"
#include "core/values/EventVariableInt.h"
#include "run/IRunData.h"
#include "run/RunPayoutLedger.h"

#include <memory>

namespace Vellgate::Crew {
class IBonusEffectService;
class ICharacterDataService;
} // namespace Vellgate::Crew

namespace Vellgate::Interactables {
class DemolishableObstacleData;
class IInfinitePowerupService;
} // namespace Vellgate::Interactables

namespace Vellgate::LiveOps::Progression {
class ISeasonPassService;
}

namespace Vellgate::Persistence::Save {
class ChangeableStatsData;
class ISaveGame;
} // namespace Vellgate::Persistence::Save

namespace Vellgate::Run::Level {
class GameData;
}

namespace Vellgate::Level::Generation {
class TutorialProvider;
}

namespace Vellgate::Run {

class RunData final : public IRunData {
public:
    // The single-precision value of 20/57.
    static constexpr float DistanceToScoreFactor = 0.35087719559669495f;
    static constexpr int FirstReviveKeyCost = 5;

    RunData(const Persistence::Save::RunDataCollection* savedRunData,
            std::shared_ptr<Analytics::ISingleRunAnalytics> singleRunAnalytics,
            std::shared_ptr<Level::GameData> gameData,
            std::shared_ptr<Interactables::DemolishableObstacleData> demolishableObstacleData,
            std::shared_ptr<Crew::ICharacterDataService> characterDataService,
            std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
            std::shared_ptr<Interactables::IInfinitePowerupService> infinitePowerupService,
            std::shared_ptr<LiveOps::Progression::ISeasonPassService> seasonPassService,
            std::shared_ptr<Crew::IBonusEffectService> bonusEffectService,
            std::shared_ptr<Vellgate::Level::Generation::TutorialProvider> tutorialProvider = nullptr);
    ~RunData() override;

    const Crew::CharacterData* character() const override { return _character; }
    const BoolValue& runCompleted() const override { return _runCompleted; }
    const IntValue& speedBoostPickupCount() const override { return _speedBoostPickupCount; }
    const BoolValue& vaultPickedUp() const override { return _vaultPickedUp; }
    Hideout::Upgrades::VaultType pickedUpVaultType() const override { return _vaultTypePickedUp; }
    std::vector<std::pair<Economy::CurrencyParameters*, int>> currencyAmount() const override;
    const std::vector<std::pair<std::string, int>>& unknownCurrencyAmounts() const override {
        return _unknownCurrencies;
    }
    const IntValue& totalDistance() const override { return _totalDistance; }
    int xpGained() const override;
    int xpGainedFromMultiplier() const override;
    const IntValue& totalXp() const override { return _totalXP; }
    const IntValue& score() const override { return _score; }
    const FloatValue& scoreBoost() const override { return _scoreBoost; }
    const FloatValue& baseScoreMultiplier() const override { return _baseScoreMultiplier; }
    const FloatValue& secondsSpentInLevel() const override { return _secondsSpentInLevel; }
    const IntValue& freeRevivesUsed() const override { return _freeRevivesUsed; }
    const IntValue& adRevivesUsed() const override { return _adRevivesUsed; }
    const IntValue& keyRevivesUsed() const override { return _keyRevivesUsed; }
    const Engine::OrderedMap<std::string, int>& powerupPickupCount() const override { return _powerupPickupCount; }
    const Engine::OrderedMap<Vellgate::Level::LevelWorld, std::set<Vellgate::Level::LevelZone>>&
    areasVisited() const override {
        return _areasVisited;
    }
    const Engine::OrderedMap<std::string, int>& powerupSpawnedCount() const override { return _powerupSpawnedCount; }
    const BoolValue& hasKeycard() const override { return _hasKeycard; }
    const BoolValue& runQuit() const override { return _runQuit; }
    float xpMultiplier() const override { return _xpMultiplier; }
    const std::string& getAwayDroneID() const override { return _getAwayDroneID; }

    Engine::EventView<int> onTokenPickedUp() override { return _onTokenPickedUp.view(); }
    Engine::EventView<int> onHammerPickedUp() override { return _onHammerPickedUp.view(); }
    Engine::EventView<int, bool> onCoinBagPickedUp() override { return _onCoinBagPickedUp.view(); }
    Engine::EventView<int, bool> onAdditionalScoreGained() override { return _onAdditionalScoreGained.view(); }

    void RunCompleted() override { _runCompleted.setValue(true); }
    void PickedUpSpeedBoost() override { _speedBoostPickupCount.setValue(_speedBoostPickupCount.value() + 1); }
    const IntValue& GetEventVariableForCurrency(Economy::CurrencyParameters& currency) override;
    int reviveKeyCost() const override { return _reviveKeyCost; }
    void IncrementReviveCost() override;
    void ObstacleDestroyed(const Interactables::Obstacle& obstacle) override;
    void AddCurrency(Economy::CurrencyParameters& currency, int amount) override {
        AddCurrency(currency, amount, false);
    }
    void PickedUpVault(Hideout::Upgrades::VaultType type) override;
    Analytics::ISingleRunAnalytics& singleRunAnalytics() const override { return *_singleRunAnalytics; }
    void PowerupSpawned(const std::string& powerupName) override;
    void PowerupRerolled(const std::string& powerupName) override;
    void PowerupPickedUp(const std::string& powerupName) override;
    // One id, whichever name sets or reads it: the getaway pickup sets it,
    // the gold rush's end of the run reads it.
    const std::string& getawayDroneId() const override { return _getAwayDroneID; }
    void setGetawayDroneId(const std::string& id) override { _getAwayDroneID = id; }
    void AdReviveUsed() override { _adRevivesUsed.setValue(_adRevivesUsed.value() + 1); }
    void KeyReviveUsed() override { _keyRevivesUsed.setValue(_keyRevivesUsed.value() + 1); }
    void FreeReviveUsed() override { _freeRevivesUsed.setValue(_freeRevivesUsed.value() + 1); }
    RunPayoutLedger& payoutLedger() override { return _payoutLedger; }
    int pendingCoinBagCoins() const override { return _pendingCoinBagCoins; }
    int PayOutPendingCoinBagCoins(int amount) override;
    void FlushPendingCoinBagCoins() override { PayOutPendingCoinBagCoins(_pendingCoinBagCoins); }
    void SettlePendingPayouts() override {
        _payoutLedger.Settle();
        FlushPendingCoinBagCoins();
    }
    void CoinBagSpawn(Engine::Transform* coinBag) override;
    void CoinBagDespawn(Engine::Transform* coinBag) override;
    void ChunkEntered(const Vellgate::Level::LevelChunk& chunk) override;
    void CalculateMissedCoinBags(float characterPositionZ) override;
    bool SaveStatsFinishedRun(bool updateHighScores, bool updatePowerups) override;
    void SaveStatsStoppedRun(bool updatePowerups) override;
    Persistence::Save::RunDataCollection GetCurrentSaveData() override;
    void LogEndOfRun(std::optional<bool> isNewHighscore, int characterLevelBeforeXp) override;
    void RunQuit() override { _runQuit.setValue(true); }
    float ConvertDistanceToScore(float distance) const override;
    void SetGetAwayDroneID(std::string id) override { _getAwayDroneID = std::move(id); }

    // With the level's total distance in world units.
    void SetTotalDistanceRun(float newTotalDistance);
    // A new run takes the season-pass XP multiplier and the selected
    // character.
    void OnNewRun();
    void SetBaseScoreMultiplier(float value) { _baseScoreMultiplier.setValue(value); }
    void IncreaseScoreBoost(float boostAmount);
    // Never below 0.
    void DecreaseScoreBoost(float boostAmount);
    // Stops counting once the run is completed.
    void IncrementTimeSpent(float deltaTime);
    void AddMicroMissionReward(const std::string& lootParametersName, int amount);
    void SetHasKeycard(bool value) { _hasKeycard.setValue(value); }
    void AddCurrency(Economy::CurrencyParameters& currency, int amount, bool isModified);

    float scoreMultiplier() const;
    // totalDistance in world units, rounded down.
    int totalDistanceInUnits() const;
    const Engine::OrderedMap<std::string, int>& microMissionRewards() const { return _microMissionRewards; }
    const Engine::OrderedMap<std::string, float>& infinitePowerupDuration() const { return _infinitePowerupDuration; }
    void UpdateInfinitePowerupDuration();
    int coinBagsPickedUp() const { return _coinBagPickedUp.value(); }
    int missedCoinBags() const { return _missedCoinBags; }

private:
    Core::Values::EventVariableInt& CurrencyVariable(Economy::CurrencyParameters& currency);
    int CurrencyAmountOf(const Economy::CurrencyParameters* currency) const;
    void AddTimedAggregates();
    Persistence::Save::ChangeableStatsData* StatsSave() const;

    Engine::OrderedMap<Economy::CurrencyParameters*, std::unique_ptr<Core::Values::EventVariableInt>> _currencyAmounts;
    std::vector<std::pair<std::string, int>> _unknownCurrencies;
    std::string _getAwayDroneID;
    Engine::Event<int> _onTokenPickedUp;
    Engine::Event<int> _onHammerPickedUp;
    Engine::Event<int, bool> _onCoinBagPickedUp;
    Engine::Event<int, bool> _onAdditionalScoreGained;
    Core::Values::EventVariableInt _coinBagPickedUp;
    Core::Values::EventVariableInt _coinBagDespawned;
    std::vector<Engine::Transform*> _coinBagTransforms;
    int _missedCoinBags = 0;
    int _pendingCoinBagCoins = 0;
    RunPayoutLedger _payoutLedger;
    Crew::CharacterData* _character = nullptr;
    Core::Values::EventVariableBool _runCompleted;
    Core::Values::EventVariableInt _speedBoostPickupCount;
    Core::Values::EventVariableBool _vaultPickedUp;
    Hideout::Upgrades::VaultType _vaultTypePickedUp = Hideout::Upgrades::VaultType::Tier1;
    // A run while the primary tutorial is not completed in the save scores
    // distance with that tutorial's factor.
    float TutorialScoreFactor() const;
    std::shared_ptr<Vellgate::Level::Generation::TutorialProvider> _tutorialProvider;
    Core::Values::EventVariableInt _totalDistance;
    float _totalDistanceFloat = 0.0f;
    float _xpGained = 0.0f;
    float _xpGainedFromMultiplier = 0.0f;
    Core::Values::EventVariableInt _totalXP;
    Core::Values::EventVariableInt _score;
    float _scoreFloat = 0.0f;
    float _addedScoreFloat = 0.0f;
    Core::Values::EventVariableFloat _scoreBoost{0.0f};
    Core::Values::EventVariableFloat _baseScoreMultiplier{1.0f};
    Core::Values::EventVariableInt _freeRevivesUsed;
    Core::Values::EventVariableInt _adRevivesUsed;
    Core::Values::EventVariableInt _keyRevivesUsed;
    Core::Values::EventVariableBool _hasKeycard;
    Core::Values::EventVariableBool _runQuit;
    float _xpMultiplier = 1.0f;
    std::shared_ptr<Analytics::ISingleRunAnalytics> _singleRunAnalytics;
    int _totalPowerupPickupCount = 0;
    Engine::OrderedMap<std::string, int> _powerupPickupCount;
    Engine::OrderedMap<std::string, int> _powerupSpawnedCount;
    Engine::OrderedMap<std::string, int> _microMissionRewards;
    Engine::OrderedMap<Vellgate::Level::LevelWorld, std::set<Vellgate::Level::LevelZone>> _areasVisited;
    int _reviveKeyCost = FirstReviveKeyCost;
    std::shared_ptr<Level::GameData> _gameData;
    std::shared_ptr<Interactables::DemolishableObstacleData> _demolishableObstacleData;
    std::shared_ptr<Crew::ICharacterDataService> _characterDataService;
    std::shared_ptr<Persistence::Save::ISaveGame> _saveGame;
    float _secondsSinceLastUpdateOfInfinitePowerupDuration = 0.0f;
    std::shared_ptr<Interactables::IInfinitePowerupService> _infinitePowerupService;
    Engine::OrderedMap<std::string, float> _infinitePowerupTimeLeft;
    std::shared_ptr<LiveOps::Progression::ISeasonPassService> _seasonPassService;
    std::shared_ptr<Crew::IBonusEffectService> _bonusEffectService;
    Engine::OrderedMap<std::string, float> _infinitePowerupDuration;
    Core::Values::EventVariableFloat _secondsSpentInLevel{0.0f};
};

} // namespace Vellgate::Run
