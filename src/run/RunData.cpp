/*
 * Keeps the totals of one run and turns them into resume records, lasting statistics and the
 * end-of-run report. A run starts either from a saved record in the constructor or fresh through
 * OnNewRun; both choose the character the statistics are booked to. Distance then drives score and
 * XP through SetTotalDistanceRun, while pickups, destroyed obstacles and elapsed time arrive
 * through their own methods. Score is held as two float sums, one from distance and one from
 * obstacles, and published as one whole number. CalculateMissedCoinBags has to run before
 * LogEndOfRun, which reports the last count it stored.
 */
#include "run/RunData.h"

#include "analytics/SingleRunAnalytics.h"
#include "core/logging/Log.h"
#include "core/util/NumberExtensions.h"
#include "crew/CharacterData.h"
#include "crew/IBonusEffectService.h"
#include "crew/ICharacterDataService.h"
#include "crew/PunchScoreIncreaseBonusEffect.h"
#include "crew/ScoreMultiplierBonusEffect.h"
#include "economy/CoinBagParameters.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyParameters.h"
#include "economy/HammerParameters.h"
#include "economy/TokenParameters.h"
#include "engine/base/Errors.h"
#include "engine/scene/Transform.h"
#include "interactables/DemolishableObstacleData.h"
#include "interactables/IInfinitePowerupService.h"
#include "interactables/Obstacle.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialProvider.h"
#include "liveops/progression/ISeasonPassService.h"
#include "persistence/save/ChangeableOnboardingData.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/RunDataCollection.h"
#include "run/CharacterTokens.h"
#include "run/level/GameData.h"

#include <algorithm>

namespace Vellgate::Run {

using Core::Util::NumberExtensions;

namespace {

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("RunData");
    return *log;
}

} // namespace

RunData::RunData(const Persistence::Save::RunDataCollection* savedRunData,
                 std::shared_ptr<Analytics::ISingleRunAnalytics> singleRunAnalytics,
                 std::shared_ptr<Level::GameData> gameData,
                 std::shared_ptr<Interactables::DemolishableObstacleData> demolishableObstacleData,
                 std::shared_ptr<Crew::ICharacterDataService> characterDataService,
                 std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
                 std::shared_ptr<Interactables::IInfinitePowerupService> infinitePowerupService,
                 std::shared_ptr<LiveOps::Progression::ISeasonPassService> seasonPassService,
                 std::shared_ptr<Crew::IBonusEffectService> bonusEffectService,
                 std::shared_ptr<Vellgate::Level::Generation::TutorialProvider> tutorialProvider)
    : _singleRunAnalytics(std::move(singleRunAnalytics)), _gameData(std::move(gameData)),
      _demolishableObstacleData(std::move(demolishableObstacleData)),
      _characterDataService(std::move(characterDataService)), _saveGame(std::move(saveGame)),
      _infinitePowerupService(std::move(infinitePowerupService)), _seasonPassService(std::move(seasonPassService)),
      _bonusEffectService(std::move(bonusEffectService)) {
    // The game data is the one required part, as every distance conversion goes through it. The
    // analytics get a default object instead, so later code calls them without a null check; the
    // other services are tested for null where they are used.
    if (!_gameData) throw Engine::ArgumentNullError("gameData");
    _tutorialProvider = std::move(tutorialProvider);
    if (!_singleRunAnalytics) _singleRunAnalytics = std::make_shared<Analytics::SingleRunAnalytics>();
    // A new run stops here and gets its character and XP multiplier from OnNewRun. What follows
    // only restores a saved run.
    if (!savedRunData) return;

    const Persistence::Save::RunDataCollection& saved = *savedRunData;
    _vaultPickedUp.setValue(saved.vaultPickedUp);
    _vaultTypePickedUp = saved.vaultTypePickedUp;
    _hasKeycard.setValue(saved.hasKeycard);
    _xpMultiplier = saved.xpMultiplier;
    if (_characterDataService) _character = &_characterDataService->GetSelected();
    const auto& known = Economy::CurrencyParameters::allCurrencies();
    for (const auto& pickup : saved.currencyPickedUp) {
        if (pickup.Item1.empty()) continue;
        auto it = known.find(pickup.Item1);
        if (it == known.end() || !it->second) {
            ClassLog().Warning("The resumed run holds " + std::to_string(pickup.Item2) + " under the stored id '" +
                               pickup.Item1 + "', which names no loaded currency kind; it is kept under its id");
            // Kept aside so that GetCurrentSaveData can write the amount back under the same id.
            // Dropping it would lose the player's holding at the next save, although the currency
            // may be loaded again in a later session.
            _unknownCurrencies.emplace_back(pickup.Item1, pickup.Item2);
            continue;
        }
        CurrencyVariable(*it->second).setValue(pickup.Item2);
    }
    _totalDistanceFloat = static_cast<float>(saved.totalDistance);
    // The saved score already contains the points from obstacles, so all of it goes into the
    // distance part and the obstacle part starts over. Splitting it again is not needed, since
    // only the sum is published.
    _scoreFloat = static_cast<float>(saved.score);
    _secondsSpentInLevel.setValue(saved.duration);
    _microMissionRewards = saved.microMissionRewards;
    _freeRevivesUsed.setValue(saved.freeRevivesUsed);
    _adRevivesUsed.setValue(saved.adRevivesUsed);
    _keyRevivesUsed.setValue(saved.keyRevivesUsed);
    _reviveKeyCost = saved.reviveKeyCost;
    _coinBagPickedUp.setValue(saved.coinBagsPickedUp);
    _infinitePowerupDuration = saved.infinitePowerupDuration;
    // Publishes the restored totals through the normal path, so it must come after the float
    // values and the XP multiplier are set. The distance goes to world units and back, so old and
    // new match up to rounding and the gain is about zero: a record with distance 500 and score
    // 2000 shows 500 and 2000 again.
    SetTotalDistanceRun(_gameData->ConvertRunDistanceToWorldUnits(_totalDistanceFloat));
}

RunData::~RunData() = default;

// Creates the counter at 0 on first use, so asking for a currency also makes it part of
// currencyAmount and of the saved record. Each counter has its own heap allocation, which keeps a
// returned reference valid when the container grows.
Core::Values::EventVariableInt& RunData::CurrencyVariable(Economy::CurrencyParameters& currency) {
    auto& slot = _currencyAmounts[&currency];
    if (!slot) slot = std::make_unique<Core::Values::EventVariableInt>(0);
    return *slot;
}

// Looks without creating a counter, unlike CurrencyVariable. A currency not met in this run gives
// 0, and so does null, because the keys are taken from references; AddTimedAggregates relies on
// that when there is no coin kind.
int RunData::CurrencyAmountOf(const Economy::CurrencyParameters* currency) const {
    for (const auto& [kind, amount] : _currencyAmounts)
        if (kind == currency) return amount->value();
    return 0;
}

std::vector<std::pair<Economy::CurrencyParameters*, int>> RunData::currencyAmount() const {
    std::vector<std::pair<Economy::CurrencyParameters*, int>> result;
    result.reserve(_currencyAmounts.size());
    for (const auto& [kind, amount] : _currencyAmounts)
        result.emplace_back(kind, amount->value());
    return result;
}

const IRunData::IntValue& RunData::GetEventVariableForCurrency(Economy::CurrencyParameters& currency) {
    return CurrencyVariable(currency);
}

// Rounded separately from the multiplier part and the total, so the two parts need not add up to
// the total shown. With 10.4 XP and a multiplier of 1.5 the parts are 10 and 5 (from 5.2), while
// the total 15.6 becomes 16.
int RunData::xpGained() const { return NumberExtensions::RoundToInt(_xpGained); }

int RunData::xpGainedFromMultiplier() const { return NumberExtensions::RoundToInt(_xpGainedFromMultiplier); }

// Boost and base are added first and the crew bonus scales their sum: boost 1, base 2 and bonus
// 0.5 give 3 * 1.5 = 4.5. Without a bonus service the bonus is 0 and the sum stands as it is.
float RunData::scoreMultiplier() const {
    const float bonus = _bonusEffectService
                            ? _bonusEffectService->GetAccumulativeEffect<Crew::ScoreMultiplierBonusEffect, float>()
                            : 0.0f;
    return (_scoreBoost.value() + _baseScoreMultiplier.value()) * (1.0f + bonus);
}

// Starts from the whole-number distance, not the exact one: at 12.9 with a factor of 10 the result
// is 120, not 129.
int RunData::totalDistanceInUnits() const {
    return NumberExtensions::FloorToInt(static_cast<float>(_totalDistance.value()) * _gameData->metersToUnitsFactor());
}

// Uses the base multiplier alone. Boosts, crew bonus and tutorial factor are left out, so the
// result can differ from what SetTotalDistanceRun credits for the same distance.
float RunData::ConvertDistanceToScore(float distance) const {
    return distance * DistanceToScoreFactor * _baseScoreMultiplier.value();
}

// Takes the whole distance so far in world units, not a step. Only the difference from the
// previous call earns score and XP, so a multiplier change affects the distance covered from then
// on and leaves earlier points alone.
void RunData::SetTotalDistanceRun(float newTotalDistance) {
    const float oldDistance = _totalDistanceFloat;
    const float newDistance = _gameData->ConvertWorldUnitsToRunDistance(newTotalDistance);
    _totalDistanceFloat = newDistance;
    _totalDistance.setValue(NumberExtensions::FloorToInt(newDistance));

    const float gain =
        scoreMultiplier() * ((newDistance - oldDistance) * DistanceToScoreFactor) * TutorialScoreFactor();
    _scoreFloat += gain;
    // Flooring happens on the sum of both float parts, so fractions carry over between calls
    // instead of being lost every frame. Points added by ObstacleDestroyed also reach the
    // published score here.
    _score.setValue(NumberExtensions::FloorToInt(_scoreFloat + _addedScoreFloat));

    if (_seasonPassService) _xpGained += _seasonPassService->GetXpFromDistance(newDistance - oldDistance);
    // Derived anew from the full XP each time instead of being accumulated: 100 XP with a
    // multiplier of 1.5 gives 50 extra and a total of 150.
    _xpGainedFromMultiplier = _xpGained * _xpMultiplier - _xpGained;
    _totalXP.setValue(NumberExtensions::RoundToInt(_xpGained + _xpGainedFromMultiplier));
}

// Applies only until the save marks the primary tutorial as completed. Without a provider, a
// primary tutorial or a save the factor is 1, so score counts in full.
float RunData::TutorialScoreFactor() const {
    const Vellgate::Level::Generation::TutorialData* primary =
        _tutorialProvider ? _tutorialProvider->primaryTutorialData() : nullptr;
    if (!primary || !_saveGame) return 1.0f;
    if (_saveGame->onboarding().HasCompletedTutorial(primary->tutorialKey())) return 1.0f;
    return primary->tutorialScoreFactor();
}

// Fixes the season-pass multiplier for the whole run; a resumed run takes it from its record
// instead, so a change in the season pass meanwhile does not alter it.
void RunData::OnNewRun() {
    _xpMultiplier = _seasonPassService ? _seasonPassService->xpMultiplier() : 1.0f;
    if (_characterDataService) _character = &_characterDataService->GetSelected();
}

void RunData::IncreaseScoreBoost(float boostAmount) { _scoreBoost.setValue(_scoreBoost.value() + boostAmount); }

// Stops at 0, so removing more than is active cannot push the boost negative and eat into the base
// multiplier.
void RunData::DecreaseScoreBoost(float boostAmount) {
    _scoreBoost.setValue(std::max(0.0f, _scoreBoost.value() - boostAmount));
}

// From a cost of 5 the sequence is 8, 13, 21, 29 and then 8 more each time. The current cost is
// part of the resume record, so leaving and resuming does not reset the price.
void RunData::IncrementReviveCost() {
    if (_reviveKeyCost == 5) _reviveKeyCost = 8;
    else if (_reviveKeyCost == 8) _reviveKeyCost = 13;
    else _reviveKeyCost += 8;
}

void RunData::ObstacleDestroyed(const Interactables::Obstacle& obstacle) {
    if (!_demolishableObstacleData) return;
    const float bonus = _bonusEffectService
                            ? _bonusEffectService->GetAccumulativeEffect<Crew::PunchScoreIncreaseBonusEffect, float>()
                            : 0.0f;
    const float s =
        _demolishableObstacleData->GetScore(obstacle.demolishableObstacleType()) * scoreMultiplier() * (1.0f + bonus);
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // scores; once added, a NaN would spoil the sum for the rest of the run.
    if (!(s > 0.0f)) return;
    // Only the float sum changes here. The published score follows at the next
    // SetTotalDistanceRun, while the event below reports the floored gain at once, with a flag
    // telling whether a crew bonus raised it.
    _addedScoreFloat += s;
    _onAdditionalScoreGained.Publish(NumberExtensions::FloorToInt(s), bonus > 0.0f);
}

void RunData::AddCurrency(Economy::CurrencyParameters& currency, int amount, bool isModified) {
    Core::Values::EventVariableInt& total = CurrencyVariable(currency);
    // Token and hammer events carry the new total but are sent before the counter changes, so a
    // subscriber should use the event's value; reading the counter at that moment still gives the
    // old one.
    if (dynamic_cast<Economy::TokenParameters*>(&currency)) _onTokenPickedUp.Publish(total.value() + amount);
    if (dynamic_cast<Economy::CoinBagParameters*>(&currency)) {
        _coinBagPickedUp.setValue(_coinBagPickedUp.value() + 1);
        // A bag's coins are only set aside here; PayOutPendingCoinBagCoins moves them into the
        // coin counter later. The early return keeps the amount out of the bag currency's own
        // counter, which would otherwise count it a second time.
        if (amount > 0) _pendingCoinBagCoins += amount;
        _onCoinBagPickedUp.Publish(amount, isModified);
        return;
    }
    if (dynamic_cast<Economy::HammerParameters*>(&currency)) _onHammerPickedUp.Publish(total.value() + amount);
    total.setValue(total.value() + amount);
}

// Returns what was really moved, which may be less than asked: with 30 pending, a request for 50
// pays 30 and a negative one pays 0. The pending sum never drops below 0, which the clamp needs
// for a valid range.
int RunData::PayOutPendingCoinBagCoins(int amount) {
    const int moved = std::clamp(amount, 0, _pendingCoinBagCoins);
    if (moved == 0) return 0;
    Economy::CurrencyParameters* coins = nullptr;
    for (const auto& [kind, total] : _currencyAmounts)
        if (dynamic_cast<Economy::CoinParameters*>(kind)) coins = kind;
    // A coin kind already counted in this run is preferred, so the payout joins the existing
    // total. The loaded currencies are searched only when no coin has been counted yet.
    if (!coins)
        for (const auto& [id, kind] : Economy::CurrencyParameters::allCurrencies())
            if (dynamic_cast<Economy::CoinParameters*>(kind.get())) {
                coins = kind.get();
                break;
            }
    // Without a coin kind there is nowhere to pay into: the coins stay
    // pending rather than being lost.
    if (!coins) return 0;
    // Taken off before AddCurrency, so code reacting to the coin counter already sees the reduced
    // pending amount.
    _pendingCoinBagCoins -= moved;
    AddCurrency(*coins, moved, false);
    return moved;
}

void RunData::PickedUpVault(Hideout::Upgrades::VaultType type) {
    _vaultTypePickedUp = type;
    _vaultPickedUp.setValue(true);
}

void RunData::PowerupSpawned(const std::string& powerupName) { ++_powerupSpawnedCount[powerupName]; }

// Takes back one PowerupSpawned, so a powerup replaced before it counts does not appear in the
// report: two spawns and one reroll leave 1.
void RunData::PowerupRerolled(const std::string& powerupName) { --_powerupSpawnedCount[powerupName]; }

void RunData::PowerupPickedUp(const std::string& powerupName) {
    ++_powerupPickupCount[powerupName];
    ++_totalPowerupPickupCount;
    if (!_infinitePowerupService) return;
    const float timeLeft = static_cast<float>(_infinitePowerupService->GetTimeLeft(powerupName).totalSeconds());
    // Stored only while infinite time is left, which is what makes UpdateInfinitePowerupDuration
    // track this powerup from now on.
    if (timeLeft > 0.0f) _infinitePowerupTimeLeft[powerupName] = timeLeft;
}

void RunData::UpdateInfinitePowerupDuration() {
    // Over a copy of the names: the service may end a powerup meanwhile.
    std::vector<std::string> names;
    names.reserve(_infinitePowerupTimeLeft.size());
    for (const auto& [name, left] : _infinitePowerupTimeLeft)
        names.push_back(name);
    for (const std::string& name : names) {
        float& left = _infinitePowerupTimeLeft[name];
        // Adds the time since the last update but no more than was left at that point: with 5
        // seconds passed and 3 left, 3 are added. The remaining time is refreshed only afterwards,
        // since the new value would cap the wrong interval.
        _infinitePowerupDuration[name] += std::min(_secondsSinceLastUpdateOfInfinitePowerupDuration, left);
        if (_infinitePowerupService)
            left = static_cast<float>(_infinitePowerupService->GetTimeLeft(name).totalSeconds());
    }
    _secondsSinceLastUpdateOfInfinitePowerupDuration = 0.0f;
}

void RunData::CoinBagSpawn(Engine::Transform* coinBag) { _coinBagTransforms.push_back(coinBag); }

// The list holds plain pointers that CalculateMissedCoinBags dereferences, so a bag must be
// reported here before its transform is destroyed. The counter goes up even when the bag is not in
// the list.
void RunData::CoinBagDespawn(Engine::Transform* coinBag) {
    _coinBagDespawned.setValue(_coinBagDespawned.value() + 1);
    auto it = std::find(_coinBagTransforms.begin(), _coinBagTransforms.end(), coinBag);
    if (it != _coinBagTransforms.end()) _coinBagTransforms.erase(it);
}

void RunData::ChunkEntered(const Vellgate::Level::LevelChunk& chunk) {
    _areasVisited[chunk.world()].insert(chunk.zone());
}

void RunData::CalculateMissedCoinBags(float characterPositionZ) {
    int behind = 0;
    for (Engine::Transform* bag : _coinBagTransforms)
        if (bag && bag->position().z < characterPositionZ) ++behind;
    _missedCoinBags = _coinBagDespawned.value() - _coinBagPickedUp.value() + behind;
}

void RunData::IncrementTimeSpent(float deltaTime) {
    // Once the run is completed the clock stands still, so later frames add neither to the
    // duration nor to infinite powerup time.
    if (_runCompleted.value()) return;
    _secondsSpentInLevel.setValue(_secondsSpentInLevel.value() + deltaTime);
    _secondsSinceLastUpdateOfInfinitePowerupDuration += deltaTime;
    if (_singleRunAnalytics->ShouldLogTimedAggregate(NumberExtensions::FloorToInt(_secondsSpentInLevel.value())))
        AddTimedAggregates();
}

void RunData::AddTimedAggregates() {
    const Economy::CurrencyParameters* coins = nullptr;
    for (const auto& [kind, amount] : _currencyAmounts)
        if (dynamic_cast<const Economy::CoinParameters*>(kind)) coins = kind;
    _singleRunAnalytics->AddToTimedAggregates(NumberExtensions::FloorToInt(_secondsSpentInLevel.value()),
                                              totalDistanceInUnits(), CurrencyAmountOf(coins), _coinBagPickedUp.value(),
                                              CurrencyAmountOf(CharacterTokens::TokenCurrencyOf(_character)),
                                              _totalPowerupPickupCount);
}

void RunData::AddMicroMissionReward(const std::string& lootParametersName, int amount) {
    _microMissionRewards[lootParametersName] += amount;
}

Persistence::Save::ChangeableStatsData* RunData::StatsSave() const { return _saveGame ? &_saveGame->stats() : nullptr; }

bool RunData::SaveStatsFinishedRun(bool updateHighScores, bool updatePowerups) {
    Persistence::Save::ChangeableStatsData* stats = StatsSave();
    if (!stats || !_character) return false;
    // Read before the character's entry is touched, so the final comparison uses the best score
    // from before this run.
    const int best = stats->highscore();
    Persistence::Save::StatsCollection& entry = stats->characterStats()[_character->id()];
    if (updatePowerups)
        for (const auto& [name, count] : _powerupPickupCount)
            entry.pickedUpPowerups[name] += count;
    ++entry.runs;
    entry.totalMetersRun += _totalDistance.value();
    entry.longestRun = std::max(entry.longestRun, _totalDistance.value());
    stats->IncreaseDailySecondsInRun(_secondsSpentInLevel.value());
    if (!updateHighScores) return false;
    // A score that only equals the character's best changes nothing. True needs both records
    // beaten: with an overall best of 900 and a character best of 500, a score of 700 updates the
    // character but returns false, while 1000 returns true.
    if (entry.highscore >= _score.value()) return false;
    entry.highscore = _score.value();
    return best < _score.value();
}

// Books distance, time and optionally powerups like a finished run, but leaves the run count and
// the high scores alone.
void RunData::SaveStatsStoppedRun(bool updatePowerups) {
    Persistence::Save::ChangeableStatsData* stats = StatsSave();
    if (!stats || !_character) return;
    Persistence::Save::StatsCollection& entry = stats->characterStats()[_character->id()];
    if (updatePowerups)
        for (const auto& [name, count] : _powerupPickupCount)
            entry.pickedUpPowerups[name] += count;
    entry.totalMetersRun += _totalDistance.value();
    entry.longestRun = std::max(entry.longestRun, _totalDistance.value());
    stats->IncreaseDailySecondsInRun(_secondsSpentInLevel.value());
}

Persistence::Save::RunDataCollection RunData::GetCurrentSaveData() {
    // Brings the infinite powerup time up to date first, otherwise the seconds since the last
    // update would be missing from the record. This is why taking a record changes the object.
    UpdateInfinitePowerupDuration();
    Persistence::Save::RunDataCollection record;
    record.duration = _secondsSpentInLevel.value();
    record.vaultPickedUp = _vaultPickedUp.value();
    record.vaultTypePickedUp = _vaultTypePickedUp;
    record.hasKeycard = _hasKeycard.value();
    record.xpMultiplier = _xpMultiplier;
    for (const auto& [kind, amount] : _currencyAmounts)
        record.currencyPickedUp.push_back({kind->serializableId(), amount->value()});
    for (const auto& [id, amount] : _unknownCurrencies)
        record.currencyPickedUp.push_back({id, amount});
    record.coinBagsPickedUp = _coinBagPickedUp.value();
    record.totalDistance = _totalDistance.value();
    record.score = _score.value();
    record.microMissionRewards = _microMissionRewards;
    record.freeRevivesUsed = _freeRevivesUsed.value();
    record.adRevivesUsed = _adRevivesUsed.value();
    record.keyRevivesUsed = _keyRevivesUsed.value();
    record.reviveKeyCost = _reviveKeyCost;
    record.infinitePowerupDuration = _infinitePowerupDuration;
    return record;
}

void RunData::LogEndOfRun(std::optional<bool> isNewHighscore, int characterLevelBeforeXp) {
    // Must precede the report, which copies these durations. In the same way the closing aggregate
    // is added before the timed aggregates are logged, so that they include the final state of the
    // run.
    UpdateInfinitePowerupDuration();
    AddTimedAggregates();
    _singleRunAnalytics->LogTimedAggregates();
    _singleRunAnalytics->LogAreaCompletion();
    _singleRunAnalytics->LogChunkCompletions();
    _singleRunAnalytics->LogAdSpaceMetrics();
    Analytics::RunCompletedReport report;
    report.distanceRunInUnits = totalDistanceInUnits();
    report.duration = NumberExtensions::FloorToInt(_secondsSpentInLevel.value());
    report.score = _score.value();
    report.microMissionRewards = _microMissionRewards;
    report.isNewHighscore = isNewHighscore;
    report.powerupsSpawned = _powerupSpawnedCount;
    report.powerupsPickedUp = _powerupPickupCount;
    report.characterName = _character ? _character->displayName() : std::string();
    report.characterLevel = characterLevelBeforeXp;
    report.coinBagsObtained = _coinBagPickedUp.value();
    report.coinBagsMissed = _missedCoinBags;
    // Reports the base multiplier only, without boosts or crew bonus, so it can be lower than the
    // multiplier the score was earned with.
    report.scoreMultiplier = _baseScoreMultiplier.value();
    report.infinitePowerupDuration = _infinitePowerupDuration;
    _singleRunAnalytics->LogRunCompleted(report);
}

} // namespace Vellgate::Run
