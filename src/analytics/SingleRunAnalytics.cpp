/*
 * Gathers the counts, ids and samples of one run in _dataSet and turns them into events. Most
 * handlers just record: they raise a counter, append an id or store a sample. The Log methods read
 * that state later, so they belong after the recording they report. LogRunCompleted sends the
 * closing group of events and calls LogActiveBonusEffects itself, but the timed, area, chunk and
 * ad space reports are separate calls. Starting from saved data continues the earlier counts.
 * Alongside the events, the name of the current chunk is kept up to date in the crash reporter.
 */
#include "analytics/SingleRunAnalytics.h"

#include "analytics/AnalyticsRuntime.h"
#include "analytics/GameMetrics.h"
#include "analytics/IAnalyticsRun.h"
#include "core/logging/Log.h"
#include "core/util/NumberExtensions.h"
#include "core/util/Statistics.h"
#include "crew/AccelerationIncreaseBonusEffect.h"
#include "crew/AirborneScoreMultiplierBonusEffect.h"
#include "crew/AllPowerupsDurationBonusEffect.h"
#include "crew/CenterLaneScoreMultiplierBonusEffect.h"
#include "crew/CoinBagMultiplierBonusEffect.h"
#include "crew/CoinMultiplierPerTalentPointBonusEffect.h"
#include "crew/CoinUpgradeBonusEffect.h"
#include "crew/DoublePowerupBonusEffect.h"
#include "crew/DoubleTokenChanceBonusEffect.h"
#include "crew/DroneRideExtraLifeBonusEffect.h"
#include "crew/FreeReviveBonusEffect.h"
#include "crew/IBonusEffect.h"
#include "crew/IBonusEffectService.h"
#include "crew/LeftLaneScoreMultiplierBonusEffect.h"
#include "crew/MilestoneVaultUpgradeBonusEffect.h"
#include "crew/MissionRewardBonusEffect.h"
#include "crew/PermanentScoreMultiplierBonusEffect.h"
#include "crew/PowerupDurationBonusEffect.h"
#include "crew/PowerupScoreMultiplierBonusEffect.h"
#include "crew/PunchScoreIncreaseBonusEffect.h"
#include "crew/QuestRewardBonusEffect.h"
#include "crew/ReduceStumbleTimeBonusEffect.h"
#include "crew/RightLaneScoreMultiplierBonusEffect.h"
#include "crew/ScoreMultiplierAdditiveBonusEffect.h"
#include "crew/SeasonPassXpMultiplierBonusEffect.h"
#include "crew/ShieldCoinCollectionBonusEffect.h"
#include "crew/SpeedSuitExtraLifeBonusEffect.h"
#include "crew/SpeedSuitScoreMultiplierIncreaseBonusEffect.h"
#include "crew/VaultRewardBonusEffect.h"
#include "engine/base/InvariantNumber.h"
#include "engine/base/TextFormat.h"
#include "engine/platform/AppAnalyticsStandard.h"
#include "interactables/Powerup.h"
#include "interactables/PowerupHandler.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/ILevelChunkDataProvider.h"
#include "level/generation/LevelChunkData.h"
#include "level/generation/LevelGenerationNames.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <span>
#include <vector>

namespace Vellgate::Analytics {

using Level::LevelWorld;
using Level::LevelZone;

namespace {

// Stands in for the online setting when no settings object was handed in; it is compared with the
// age given to AdSpaceDespawned, so it shares that unit.
constexpr float DefaultAdSpaceMinAge = 2.0f;

std::string Number(int value) { return Engine::InvariantNumber::ToString(value); }
std::string Flag(bool value) { return value ? "True" : "False"; }

// Separators go between parts, and empty parts keep their place: "a", "" and "b" give "a;;b". An
// empty list and a list holding one empty string both give empty text.
std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) text += ';';
        text += parts[i];
    }
    return text;
}

// The active-bonus-effects report's parameters, in their sent order.
constexpr std::array<const char*, 7> EffectParameters = {
    SingleRunAnalytics::ParamIDPowerUpDuration, SingleRunAnalytics::ParamIDScoreBonus,
    SingleRunAnalytics::ParamIDCoinBonus,       SingleRunAnalytics::ParamIDXPBonus,
    SingleRunAnalytics::ParamIDInGameEffect,    SingleRunAnalytics::ParamIDOtherScores,
    SingleRunAnalytics::ParamIDRewards,
};
// Index of ParamIDOtherScores in EffectParameters; it has to move along when that array is
// reordered.
constexpr std::size_t OtherScores = 5;
// One past the last valid index, so it marks a dropped effect and must not be used to index the
// lists.
constexpr std::size_t NotReported = EffectParameters.size();

// An effect's kind is its class: an effect is of a kind when it is of
// that class or one derived from it.
using KindTest = bool (*)(const Crew::IBonusEffect&);
template <class TEffect>
bool IsOf(const Crew::IBonusEffect& effect) {
    // The pointer form of the cast yields null for a class that does not match, where the
    // reference form would throw.
    return dynamic_cast<const TEffect*>(&effect) != nullptr;
}
// Each instantiation of the template is a class of its own, so every powerup needs its own entry
// here. An effect that matches no entry in any group ends up under "OtherScores".
constexpr KindTest PowerUpDurationKinds[] = {
    IsOf<Crew::AllPowerupsDurationBonusEffect>,
    IsOf<Crew::PowerupDurationBonusEffect<Interactables::CoinMagnetPowerup>>,
    IsOf<Crew::PowerupDurationBonusEffect<Interactables::SlowFallPowerup>>,
    IsOf<Crew::PowerupDurationBonusEffect<Interactables::DoubleJumpPowerup>>,
    IsOf<Crew::PowerupDurationBonusEffect<Interactables::ScoreBoostPowerup>>,
    IsOf<Crew::PowerupDurationBonusEffect<Interactables::DroneRidePowerup>>,
    IsOf<Crew::PowerupDurationBonusEffect<Interactables::SpeedSuitPowerup>>,
    IsOf<Crew::PowerupDurationBonusEffect<Interactables::CoinMultiplierPowerup>>,
    IsOf<Crew::PowerupDurationBonusEffect<Interactables::PowerGlovesPowerup>>,
};
constexpr KindTest ScoreBonusKinds[] = {
    IsOf<Crew::PermanentScoreMultiplierBonusEffect>,
    IsOf<Crew::ScoreMultiplierAdditiveBonusEffect>,
    IsOf<Crew::PowerupScoreMultiplierBonusEffect<Interactables::CoinMagnetPowerup>>,
    IsOf<Crew::PowerupScoreMultiplierBonusEffect<Interactables::DoubleJumpPowerup>>,
    IsOf<Crew::PowerupScoreMultiplierBonusEffect<Interactables::SlowFallPowerup>>,
    IsOf<Crew::PowerupScoreMultiplierBonusEffect<Interactables::CoinMultiplierPowerup>>,
    IsOf<Crew::PowerupScoreMultiplierBonusEffect<Interactables::DroneRidePowerup>>,
    IsOf<Crew::LeftLaneScoreMultiplierBonusEffect>,
    IsOf<Crew::RightLaneScoreMultiplierBonusEffect>,
    IsOf<Crew::CenterLaneScoreMultiplierBonusEffect>,
    IsOf<Crew::AirborneScoreMultiplierBonusEffect>,
    IsOf<Crew::SpeedSuitScoreMultiplierIncreaseBonusEffect>,
    IsOf<Crew::PunchScoreIncreaseBonusEffect>,
};
constexpr KindTest CoinBonusKinds[] = {
    IsOf<Crew::CoinMultiplierPerTalentPointBonusEffect>,
    IsOf<Crew::CoinUpgradeBonusEffect>,
    IsOf<Crew::ShieldCoinCollectionBonusEffect>,
    IsOf<Crew::CoinBagMultiplierBonusEffect>,
};
constexpr KindTest XPBonusKinds[] = {IsOf<Crew::SeasonPassXpMultiplierBonusEffect>};
constexpr KindTest InGameEffectKinds[] = {
    IsOf<Crew::ReduceStumbleTimeBonusEffect>,  IsOf<Crew::AccelerationIncreaseBonusEffect>,
    IsOf<Crew::FreeReviveBonusEffect>,         IsOf<Crew::SpeedSuitExtraLifeBonusEffect>,
    IsOf<Crew::DroneRideExtraLifeBonusEffect>, IsOf<Crew::DoublePowerupBonusEffect>,
};
// These kinds are listed so that they can be dropped: without a group of their own they would fall
// through to "OtherScores" and be sent.
constexpr KindTest UnreportedKinds[] = {IsOf<Crew::QuestRewardBonusEffect>, IsOf<Crew::DoubleTokenChanceBonusEffect>};
constexpr KindTest RewardKinds[] = {
    IsOf<Crew::MissionRewardBonusEffect>,
    IsOf<Crew::VaultRewardBonusEffect>,
    IsOf<Crew::MilestoneVaultUpgradeBonusEffect>,
};

// The kinds of that report, tested in this order; an effect goes to the
// parameter of the first group one of whose kinds it is of, and every other
// effect to "OtherScores".
struct EffectGroup {
    // An index into EffectParameters, or NotReported to leave the effect out of the event.
    std::size_t parameter;
    // Views one of the constant arrays above, which live as long as the program, so the span
    // cannot dangle.
    std::span<const KindTest> kinds;
};

// Index 5 has no group because it is the fallback. The numbers are positions in EffectParameters
// and must follow any change of its order; the order of the groups matters for an effect that
// matches kinds in two of them.
constexpr EffectGroup EffectGroups[] = {
    {0, PowerUpDurationKinds}, {1, ScoreBonusKinds},           {2, CoinBonusKinds}, {3, XPBonusKinds},
    {4, InGameEffectKinds},    {NotReported, UnreportedKinds}, {6, RewardKinds},
};

// The infinite-powerup report's powerups, in its order.
constexpr std::array<const char*, 10> InfinitePowerupNames = {
    "doublejumppowerup", "scoreboostpowerup", "coinmagnetpowerup", "coinmultiplierpowerup", "slowfallpowerup",
    "shieldpowerup",     "droneridepowerup",  "speedsuitpowerup",  "powerglovespowerup",    "micromissionpowerup",
};

// Gives the end time from which the growth baseline may move again after a capture in this bucket.
// With a bucket size of S, bucket 0 gives 2S - 1 and bucket 3 gives 5S - 1, one short of (bucket +
// 2) * S. The last bucket gives the largest int, which holds the baseline where it is for the rest
// of the run.
int NextCaptureAfterBucket(int bucket) {
    return bucket == SingleRunAnalytics::BucketIndex(SingleRunAnalytics::DurationMaxBucket)
               ? std::numeric_limits<int>::max()
               : bucket * SingleRunAnalytics::DurationBucketSize + 2 * SingleRunAnalytics::DurationBucketSize - 1;
}

} // namespace

// The run is held as a plain pointer and not owned, so it must outlive this object's use of it.
// Run, powerup handler, online settings and bonus effect service may each be null; the methods
// that use them check first.
SingleRunAnalytics::SingleRunAnalytics(const IAnalyticsRun* run, std::optional<SingleRunAnalyticsData> savedData,
                                       std::shared_ptr<Interactables::PowerupHandler> powerupHandler,
                                       std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> onlineSettings,
                                       std::shared_ptr<Crew::IBonusEffectService> bonusEffectService)
    : AnalyticsLogger("SingleRunAnalytics"), _run(run),
      _dataSet(savedData ? std::move(*savedData) : SingleRunAnalyticsData{}),
      _powerupHandler(std::move(powerupHandler)), _onlineSettings(std::move(onlineSettings)),
      _bonusEffectService(std::move(bonusEffectService)) {
    // A resumed run picks its captures up where the saved ones stopped:
    // growth since the last saved capture, into the bucket after it. The
    // entries are growth since the capture before them (the first: the
    // totals), so their sum is the totals at the last capture.
    std::vector<TimedAggregates>& timed = _dataSet.timedAggregatesDatasets;
    if (!timed.empty()) {
        // The sums start at zero but carry the end time of the last entry, even when that entry is
        // itself marked as discarded.
        TimedAggregates totals(timed.back().endTime, 0, 0, 0, 0, 0);
        for (const TimedAggregates& entry : timed) {
            // Discarded entries add nothing to the sums. Saved distances of 100, 150 and 200 with
            // the middle one discarded give 300, without the mark 450.
            if (entry.discardData) continue;
            totals.distance += entry.distance;
            totals.coins += entry.coins;
            totals.coinBags += entry.coinBags;
            totals.tokens += entry.tokens;
            totals.powerups += entry.powerups;
        }
        _previousTotalValues = totals;
        _lastAddedIndex = BucketIndex(timed.back().endTime);
        // The threshold is worked out again from the last bucket, so the resumed run waits for the
        // same point as one that had just captured there.
        _skipUntilTime = NextCaptureAfterBucket(_lastAddedIndex);
    }
    // One entry per bucket at most: the run adds them without reallocating.
    timed.reserve(static_cast<std::size_t>(BucketIndex(DurationMaxBucket) + 1));
    // Until LogRunStarted or a chunk transition names a chunk, a crash report carries the no-chunk
    // value.
    SetCurrentChunk(NoChunkValue);
}

SingleRunAnalytics::~SingleRunAnalytics() = default;

// Can be const because it changes the process-wide analytics runtime and nothing in this object.
// All instances write the same key, so the last writer wins.
void SingleRunAnalytics::SetCurrentChunk(std::string value) const {
    AnalyticsRuntime::instance().SetCrashReporterKey(CurrentChunkKey, std::move(value));
}

// The report name serves the error message alone. Without a run the callers still send their
// event, under the bare id.
std::string SingleRunAnalytics::Suffix(std::string_view report) const {
    if (_run) return _run->analyticsAppendString();
    log().Error("No run to report " + std::string(report) + " for; it is sent without the mode's suffix");
    return {};
}

void SingleRunAnalytics::StartedMicroMission(std::string_view microMissionId) {
    if (!_activeMicroMission.empty())
        log().Error("Received started micro mission event with id " + std::string(microMissionId) +
                    " but already started id " + _activeMicroMission + " isn't blank!");
    // The newly started mission takes over even after the error above, so later end calls are
    // compared with this id.
    _activeMicroMission = microMissionId;
}

void SingleRunAnalytics::CompletedMicroMission(std::string_view microMissionId) {
    EndMicroMission(microMissionId, "completed", _dataSet.completedMicroMissions);
}

void SingleRunAnalytics::StoppedMicroMission(std::string_view microMissionId) {
    EndMicroMission(microMissionId, "stopped", _dataSet.unfinishedMicroMissions);
}

// Shared end of a mission, completed or stopped. What gets recorded is the id passed in, not the
// active one, so after a mismatch the list still shows what the caller reported.
void SingleRunAnalytics::EndMicroMission(std::string_view microMissionId, std::string_view how,
                                         std::vector<std::string>& list) {
    if (microMissionId != _activeMicroMission)
        log().Error("Received " + std::string(how) + " micro mission " + std::string(microMissionId) +
                    " but active micro mission " + _activeMicroMission + " differs!");
    // The id is copied into the list before the active one is cleared, so a view into
    // _activeMicroMission itself is still valid when read. Clearing keeps LogRunCompleted from
    // listing the mission again as unfinished.
    list.emplace_back(microMissionId);
    _activeMicroMission.clear();
}

// The world being left is counted before _currentWorld is overwritten. The lookup uses find, so a
// world that has no entry in the completion map is passed over instead of being added to it.
void SingleRunAnalytics::WorldEntered(LevelWorld world) {
    // Leaving a side world completes a visit of it.
    if (auto left = _dataSet.worldCompletionCount.find(_currentWorld); left != _dataSet.worldCompletionCount.end())
        ++left->second;
    // Remembered for ZoneEntered, which tests this value and not the current world.
    _previousWorld = _currentWorld;
    _currentWorld = world;
    switch (world) {
    case LevelWorld::Rooftops:
        ++_dataSet.rooftopsEntrancesUsed;
        break;
    case LevelWorld::Underground:
        ++_dataSet.undergroundEntrancesUsed;
        break;
    // These two worlds have no entrance counter; naming them keeps them out of the error branch
    // below.
    case LevelWorld::Main:
    case LevelWorld::MegacorpHQ:
        break;
    default:
        log().Error(Engine::Format("Invalid world {0} in WorldEntered", Level::LevelWorldName(world)));
        break;
    }
}

// Counts the zone being left, so it has to run before _currentZone changes. After Main to
// Underground the test holds, since the previous world is Main; after the return to Main the
// previous world is Underground and a zone change is not counted. Zones without an entry in the
// map are skipped.
void SingleRunAnalytics::ZoneEntered(LevelZone zone) {
    // The test is on the world before the last world change, as the reports
    // have always counted.
    if (_previousWorld == LevelWorld::Main)
        if (auto left = _dataSet.mainZoneCompletionCount.find(_currentZone);
            left != _dataSet.mainZoneCompletionCount.end())
            ++left->second;
    _currentZone = zone;
}

// Raises the second number of the usage pairs in LogRunCompleted, while WorldEntered raises the
// first. No other state changes here, so the current world stays as it is.
void SingleRunAnalytics::WorldTransitionPassed(LevelWorld world) {
    switch (world) {
    case LevelWorld::Rooftops:
        ++_dataSet.rooftopsEntrancesPassed;
        break;
    case LevelWorld::Underground:
        ++_dataSet.undergroundEntrancesPassed;
        break;
    case LevelWorld::Main:
    case LevelWorld::MegacorpHQ:
        break;
    default:
        log().Error(Engine::Format("Invalid world {0} in WorldTransitionPassed", Level::LevelWorldName(world)));
        break;
    }
}

// The completion belongs to the chunk being left. Without a previous chunk nothing was completed,
// and the call returns before touching the crash reporter key as well.
void SingleRunAnalytics::OnChunkTransition(const Level::LevelChunk* previous, const Level::LevelChunk* next) {
    if (!previous) return;
    // Both index operators create a missing entry at zero, so a first completion gives 1. The
    // stripped name is the key that LogChunkCompletions later looks up by chunk id, so the two
    // must agree.
    ++_dataSet.levelChunkCompletions[previous->zone()][StripTemplateInstanceName(previous->name())];
    // The completion above is already counted at this point; a missing next chunk leaves the crash
    // reporter key on its old value.
    if (!next) {
        log().Error("A chunk transition from " + previous->name() + " without a next chunk");
        return;
    }
    SetCurrentChunk(StripTemplateInstanceName(next->name()));
}

void SingleRunAnalytics::RevivePopupClosed(bool adReviveOption) {
    // Counts how often the ad option was offered, whether or not it was taken; ReviveUsed counts
    // the revives that took place.
    if (adReviveOption) ++_dataSet.adReviveOptionsShown;
}

void SingleRunAnalytics::ReviveUsed(bool withKeys) {
    if (withKeys) ++_dataSet.keyReviveCount;
    else ++_dataSet.adReviveCount;
}

// Groups the samples by aspect ratio, since LogAdSpaceMetrics sends one event for each. An empty
// load time is counted there as an ad space that got no fill.
void SingleRunAnalytics::AdSpaceDespawned(std::string_view aspectRatio, float age, std::optional<float> loadTime) {
    // try_emplace leaves an existing list untouched, so the room for 16 samples is reserved just
    // once for each ratio.
    auto [list, created] = _dataSet.adSpaces.try_emplace(std::string(aspectRatio));
    if (created) list->second.reserve(16);
    list->second.push_back(AdSpaceEntry{age, loadTime});
}

// Takes the run's totals so far, not the growth. Calls within one bucket overwrite its entry until
// the bucket is left: with a baseline distance of 400, totals of 550 and then 700 in bucket 1
// store 150 and then 300. End times are expected to rise, because just the last bucket is
// compared; going back to an earlier one would append a second entry for it.
void SingleRunAnalytics::AddToTimedAggregates(int endTime, int distance, int coinsPickedUp, int coinBagsPickedUp,
                                              int tokensPickedUp, int powerupsPickedUp) {
    const TimedAggregates totals(endTime, distance, coinsPickedUp, coinBagsPickedUp, tokensPickedUp, powerupsPickedUp);
    const int bucket = BucketIndex(endTime);
    // Growth is taken before the baseline moves below; the other way round it would be measured
    // against itself and come out as zero. Bucket 0 has no bucket before it, so its totals are its
    // growth.
    const TimedAggregates change = bucket == 0 ? totals : totals.GetChangeFrom(_previousTotalValues);
    // The baseline moves near the end of a bucket, not at each call. After a capture in bucket 0
    // with size S it waits for 2S - 1; earlier calls in bucket 1 keep measuring from the same
    // point.
    if (endTime >= _skipUntilTime) {
        _previousTotalValues = totals;
        _skipUntilTime = NextCaptureAfterBucket(bucket);
    }
    std::vector<TimedAggregates>& timed = _dataSet.timedAggregatesDatasets;
    // The emptiness check guards back(), which is undefined on an empty vector, should the
    // remembered index equal the bucket before anything was added.
    if (bucket == _lastAddedIndex && !timed.empty()) {
        timed.back() = change;
    } else {
        timed.push_back(change);
        _lastAddedIndex = bucket;
    }
}

void SingleRunAnalytics::LogRunStarted(bool isTutorialRun, int energyBeforeRun, int maxEnergy) {
    LogEvent(std::string(EventIDRunStarted) + Suffix(EventIDRunStarted),
             AnalyticsParameters{{ParamIDTutorialRun, Flag(isTutorialRun)},
                                 {ParamIDEnergyBeforeRun, Number(energyBeforeRun)},
                                 {ParamIDMaxEnergy, Number(maxEnergy)}});
    // Holds until the first chunk transition that has both a previous and a next chunk replaces
    // it.
    SetCurrentChunk(isTutorialRun ? std::string(IntroChunkValue) + TutorialSuffix : std::string(IntroChunkValue));
}

// Sent at once when a ride ends, so a run with several rides sends several events and nothing is
// kept in _dataSet.
void SingleRunAnalytics::DroneRideEnded(bool completed, int durationInSeconds, int length) {
    LogEvent(std::string(EventIDDroneRideEnded) + Suffix(EventIDDroneRideEnded),
             AnalyticsParameters{{ParamIDDroneRideDuration, Number(durationInSeconds)},
                                 {ParamIDDroneRideLength, Number(length)},
                                 {ParamIDDroneRideCompleted, Flag(completed)}});
}

// Spreads the entries over as many events as the parameter limit requires, all under the same id.
// With a limit of N, N entries make one event and N + 1 make two.
void SingleRunAnalytics::LogTimedAggregates() {
    const std::string id = std::string(EventIDRunTimedAggregates) + Suffix(EventIDRunTimedAggregates);
    AnalyticsParameters parameters;
    for (const TimedAggregates& entry : _dataSet.timedAggregatesDatasets) {
        // The full set is sent when a further entry arrives, not when the limit is reached, so an
        // exact multiple of the limit is not followed by an empty event.
        if (parameters.size() == EventSdkMaxParameters) {
            LogEvent(id, parameters);
            parameters = {};
        }
        parameters.insert_or_assign(entry.paramID(), entry.ToAnalyticsValue());
    }
    // Sends the remainder; with no captures at all this is one event without parameters.
    LogEvent(id, parameters);
}

// Each value joins the completion count with a flag telling whether the run has left the area:
// "2;False" means two completions and that this is the zone or world recorded as current.
void SingleRunAnalytics::LogAreaCompletion() {
    AnalyticsParameters parameters;
    // A missing area is logged as an error but not filled in; the event goes out with the entries
    // that exist.
    for (LevelZone zone : {LevelZone::Zone4, LevelZone::Zone5, LevelZone::Zone6, LevelZone::Zone7})
        if (!_dataSet.mainZoneCompletionCount.contains(zone))
            log().Error("The area completions miss Main" + Level::Generation::LevelZoneText(zone));
    for (LevelWorld world : {LevelWorld::Rooftops, LevelWorld::Underground})
        if (!_dataSet.worldCompletionCount.contains(world))
            log().Error("The area completions miss " + Level::LevelWorldName(world));
    for (const auto& [zone, count] : _dataSet.mainZoneCompletionCount)
        parameters.insert_or_assign("Main" + Level::Generation::LevelZoneText(zone),
                                    Number(count) + ";" + Flag(zone != _currentZone));
    for (const auto& [world, count] : _dataSet.worldCompletionCount)
        parameters.insert_or_assign(Level::LevelWorldName(world), Number(count) + ";" + Flag(world != _currentWorld));
    LogEvent(std::string(EventIDAreaCompletion) + Suffix(EventIDAreaCompletion), parameters);
}

// Sends one event for each zone in which a chunk was completed, and none when there was no
// completion. Without a run or a chunk data provider the zone events still go out, but without
// parameters.
void SingleRunAnalytics::LogChunkCompletions() {
    if (_dataSet.levelChunkCompletions.empty()) return;
    const std::string suffix = Suffix("ChunkCompletion");
    // Every tagged chunk of the mode, once, grouped by tag in first-met
    // order: a position in a tag's text names one chunk in every zone's event.
    Engine::OrderedMap<std::string, std::vector<const Level::Generation::LevelChunkData*>> byTag;
    if (const Level::Generation::ILevelChunkDataProvider* provider = _run ? _run->levelChunkDataProvider() : nullptr) {
        const auto& dataByName = provider->levelChunkDataByChunkName();
        std::set<std::string, std::less<>> listed;
        for (const std::string& name : provider->completeChunkList()) {
            // A name listed twice would take two positions in its tag's text and shift the chunks
            // behind it.
            if (!listed.insert(name).second) continue;
            const auto found = dataByName.find(name);
            if (found == dataByName.end() || !found->second) {
                log().Error("No chunk data for the listed chunk " + name + " in the chunk completions");
                continue;
            }
            // A chunk without a tag has no parameter to go into and is left out. The stored
            // pointers refer to the provider's data and are used within this call alone.
            if (const std::optional<std::string>& tag = found->second->analyticsTag())
                byTag[*tag].push_back(found->second);
        }
    }
    for (const auto& [zone, completions] : _dataSet.levelChunkCompletions) {
        AnalyticsParameters parameters;
        for (const auto& [tag, chunks] : byTag) {
            std::string counts;
            for (std::size_t i = 0; i < chunks.size(); ++i) {
                if (i) counts += ';';
                const auto completed = completions.find(chunks[i]->id());
                // A chunk not completed in this zone is written as 0 and not skipped, so the
                // positions stay the same. For three chunks of which the second was completed
                // twice the text is "0;2;0".
                counts += Number(completed == completions.end() ? 0 : completed->second);
            }
            parameters.insert_or_assign(tag, std::move(counts));
        }
        LogEvent(Engine::Format(EventIDLevelChunkCompletion, Level::Generation::LevelZoneText(zone)) + suffix,
                 parameters);
    }
}

// Sends one event for each aspect ratio seen. The two counts take only spaces older than the
// minimum age, but the fill times come from every space that filled. With a minimum of 2, a space
// aged 1.5 filled after 0.4, one aged 3 filled after 0.8 and one aged 5 unfilled give counts of 1
// and 1 and fill times of 0.4 and 0.8.
void SingleRunAnalytics::LogAdSpaceMetrics() {
    const float minAge = _onlineSettings ? _onlineSettings->data().adSpaceAnalyticsMinAge : DefaultAdSpaceMinAge;
    for (const auto& [aspectRatio, spaces] : _dataSet.adSpaces) {
        int withFill = 0, withoutFill = 0;
        std::vector<float> fillTimes;
        for (const AdSpaceEntry& space : spaces) {
            // The comparison is strict: a space exactly at the minimum age is in neither count.
            // The conditional yields the counter itself, so the increment reaches the chosen
            // variable.
            if (space.Item1 > minAge) ++(space.Item2 ? withFill : withoutFill);
            if (space.Item2) fillTimes.push_back(*space.Item2);
        }
        std::sort(fillTimes.begin(), fillTimes.end());
        const auto percentile = [&fillTimes](float p) {
            // With no fill times the percentile is undefined, so NaN is formatted and Percentile
            // is not called on an empty list.
            const float value = fillTimes.empty() ? std::numeric_limits<float>::quiet_NaN()
                                                  : Core::Util::Statistics::Percentile(fillTimes, p);
            return Engine::Format("{0:F3}", value);
        };
        LogEvent(EventIDInGameAdSpaces, AnalyticsParameters{{ParamIDAspectRatio, aspectRatio},
                                                            {ParamIDOfMinAgeWithFillCount, Number(withFill)},
                                                            {ParamIDOfMinAgeWithNoFillCount, Number(withoutFill)},
                                                            {ParamIDFillTimePercentile25, percentile(0.25f)},
                                                            {ParamIDFillTimePercentile50, percentile(0.5f)},
                                                            {ParamIDFillTimePercentile75, percentile(0.75f)}});
    }
}

// The position tells the reader which powerup a number belongs to, so reordering the names changes
// the meaning of the text. Every number is followed by a separator, the last included: 12.7 for
// the coin magnet alone gives "0;0;12;0;0;0;0;0;0;0;". Durations under other names are ignored.
std::string SingleRunAnalytics::FormatInfinitePowerupDuration(const Engine::OrderedMap<std::string, float>& durations) {
    std::string text;
    for (const char* name : InfinitePowerupNames) {
        const auto found = durations.find(name);
        text += found == durations.end() ? "0" : Number(Core::Util::NumberExtensions::FloorToInt(found->second));
        text += ';';
    }
    return text;
}

// Meant to run once, at the end of a run: it appends to the unfinished missions and resets the
// crash reporter key. The suffix is fetched once and shared, so a missing run logs a single error
// for the events that use it.
void SingleRunAnalytics::LogRunCompleted(const RunCompletedReport& report) {
    const std::string suffix = Suffix(EventIDRunAggregates);
    // Three outcomes from one optional: empty means the run was abandoned, otherwise the bool
    // inside decides between "Yes" and "No".
    const char* newRecord = !report.isNewHighscore ? "Abandoned" : *report.isNewHighscore ? "Yes" : "No";
    const AnalyticsParameters aggregates{
        {ParamIDTotalDistance, Number(report.distanceRunInUnits)},
        {ParamIDTotalDuration, Number(report.duration)},
        {ParamIDUndergroundUsage,
         Number(_dataSet.undergroundEntrancesUsed) + ";" + Number(_dataSet.undergroundEntrancesPassed)},
        {ParamIDRooftopsUsage, Number(_dataSet.rooftopsEntrancesUsed) + ";" + Number(_dataSet.rooftopsEntrancesPassed)},
        {ParamIDScore, Number(report.score)},
        {ParamIDNewRecord, newRecord},
        {ParamIDRevivesUsed, Number(_dataSet.adReviveCount) + ";" + Number(_dataSet.keyReviveCount) + ";" +
                                 Number(_dataSet.adReviveOptionsShown)},
        {ParamIDCharacterNameLevel, report.characterName + ";" + Number(report.characterLevel)},
        {ParamIDScoreMultiplier, Engine::InvariantNumber::ToString(report.scoreMultiplier)},
        {ParamIDTimedPowerupUsage, FormatInfinitePowerupDuration(report.infinitePowerupDuration)},
    };
    // The analytics event and the game metrics event share this id and the same parameters, so the
    // two can be matched.
    const std::string aggregatesId = std::string(EventIDRunAggregates) + suffix;
    LogEvent(aggregatesId, aggregates);
    GameMetrics::AddDesignEvent(aggregatesId, aggregates, false);

    LogActiveBonusEffects();

    // The mission still running at the end counts as unfinished (an empty
    // id when none ran).
    _dataSet.unfinishedMicroMissions.push_back(_activeMicroMission);
    // Written by hand as one text: two rewards a and b of 50 and 1 give "{a:50, b:1}", and no
    // rewards give "{}".
    std::string rewards = "{";
    bool first = true;
    for (const auto& [name, amount] : report.microMissionRewards) {
        if (!first) rewards += ", ";
        first = false;
        rewards += name + ":" + Number(amount);
    }
    rewards += "}";
    LogEvent(std::string(EventIDRunMission) + suffix,
             AnalyticsParameters{{ParamIDCompletedMicroMissionIDs, Joined(_dataSet.completedMicroMissions)},
                                 {ParamIDUnfinishedMicroMissionIDs, Joined(_dataSet.unfinishedMicroMissions)},
                                 {ParamIDCompletedDailyMissionIDs, Joined(_dataSet.completedDailyMissions)},
                                 {ParamIDMicroMissionRewards, std::move(rewards)}});

    // The handler's powerups decide which parameters exist: one that neither spawned nor was
    // picked up is sent with zeros, while a name in the report that the handler lacks is left out.
    // Without a handler the event is sent empty.
    AnalyticsParameters usage;
    if (_powerupHandler)
        for (const Interactables::Powerup* powerup : _powerupHandler->powerups()) {
            const std::string& name = powerup->lowerCaseName();
            const auto spawned = report.powerupsSpawned.find(name);
            const auto picked = report.powerupsPickedUp.find(name);
            usage.insert_or_assign(Engine::Format(ParamIDPowerupCountsFormat, name),
                                   Engine::Format(ValuePowerupCountsFormat,
                                                  spawned == report.powerupsSpawned.end() ? 0 : spawned->second,
                                                  picked == report.powerupsPickedUp.end() ? 0 : picked->second));
        }
    LogEvent(std::string(EventIDRunItemsUsageOne) + suffix, usage);
    // The first number is every bag that could be had, the second the ones obtained: 3 obtained
    // and 2 missed give "5;3".
    LogEvent(std::string(EventIDRunItemsUsageTwo) + suffix,
             AnalyticsParameters{{ParamIDCoinBags, Number(report.coinBagsObtained + report.coinBagsMissed) + ";" +
                                                       Number(report.coinBagsObtained)}});

    // Level and score are passed here as 64-bit integers, not as text like in the events above, so
    // they need a parameter map of their own type.
    AppAnalyticsParameters score;
    score.insert_or_assign(std::string(Engine::AppAnalyticsParameterName(Engine::AppAnalyticsParameter::Level)),
                           static_cast<std::int64_t>(report.characterLevel));
    score.insert_or_assign(std::string(Engine::AppAnalyticsParameterName(Engine::AppAnalyticsParameter::Character)),
                           report.characterName);
    score.insert_or_assign(std::string(Engine::AppAnalyticsParameterName(Engine::AppAnalyticsParameter::Score)),
                           static_cast<std::int64_t>(report.score));
    LogAppAnalyticsEventWhenReady(Engine::AppAnalyticsEventName(Engine::AppAnalyticsEvent::PostScore), &score);

    // Cleared last, so a crash while the reports above are being sent still names the chunk set
    // before the run ended.
    SetCurrentChunk(NoChunkValue);
}

// Sorts the names of the active effects into one list for each parameter. An airborne score
// multiplier matches the second group and goes to index 1, the score bonus; an effect matching no
// group keeps the initial index 5.
void SingleRunAnalytics::LogActiveBonusEffects() {
    std::array<std::vector<std::string>, EffectParameters.size()> lists;
    if (_bonusEffectService)
        for (const Crew::IBonusEffect* effect : _bonusEffectService->ActiveBonusEffects()) {
            // The kind tests below dereference the pointer, so null entries have to be skipped
            // first.
            if (!effect) continue;
            std::size_t parameter = OtherScores;
            for (const EffectGroup& group : EffectGroups)
                if (std::any_of(group.kinds.begin(), group.kinds.end(),
                                [effect](KindTest isOfKind) { return isOfKind(*effect); })) {
                    parameter = group.parameter;
                    // Stops at the first matching group, so an effect is listed under one
                    // parameter at most.
                    break;
                }
            // Also keeps the index in range: NotReported equals the number of lists, so using it
            // would read past the array.
            if (parameter != NotReported) lists[parameter].push_back(effect->analyticsName());
        }
    AnalyticsParameters parameters;
    // Every parameter is sent, with empty text when no effect fell to it, also when there is no
    // bonus effect service.
    for (std::size_t i = 0; i < EffectParameters.size(); ++i)
        parameters.insert_or_assign(EffectParameters[i], Joined(lists[i]));
    LogEvent(EventIDActiveBonusEffects, parameters);
}

} // namespace Vellgate::Analytics
