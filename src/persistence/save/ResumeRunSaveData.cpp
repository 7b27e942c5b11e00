/*
 * Builds the record of an interrupted run and decides whether it can be resumed. The constructor
 * and the tests share one static state holding the running version, the provider of resume worlds
 * and the record checks. InitializeType has to run before a record is built, because the version
 * is copied in at that moment and compared again in DoesSaveExists. That method goes from missing
 * parts to impossible values to the version, and returns saveIsValid last.
 */
#include "persistence/save/ResumeRunSaveData.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Vellgate::Persistence::Save {

namespace {

// Shared by all records; the default value has no provider, an empty version and checks switched
// off.
struct TypeState {
    ResumeRunSaveData::ResumeChunkWorldsProvider resumeChunkWorlds;
    std::string applicationVersion;
    ResumeRunSaveData::RecordChecks checks;
};

// Clearing the lowest set bit leaves 0 for a single zone: 4 & 3 is 0, but 6 & 5 is 4. Zero would
// pass that test too, so it is refused first.
bool SingleZone(Level::LevelZone zone) {
    const auto bits = static_cast<std::uint32_t>(zone);
    return bits != 0 && (bits & (bits - 1)) == 0;
}

TypeState& State() {
    static TypeState state;
    return state;
}

} // namespace

ResumeRunSaveData::ResumeRunSaveData(std::optional<RunDataCollection> runData,
                                     std::optional<GameSpeedCollection> gameSpeedData,
                                     std::optional<Analytics::SingleRunAnalyticsData> analyticsData,
                                     std::optional<LevelCollection> levelData,
                                     std::optional<MilestoneCollection> milestoneData,
                                     std::optional<std::string> gameMode)
    : appVersion(State().applicationVersion), _savedRunData(std::move(runData)),
      _savedGameSpeedData(std::move(gameSpeedData)), _savedRunAnalyticsData(std::move(analyticsData)),
      _savedLevelData(std::move(levelData)), _savedMilestoneData(std::move(milestoneData)),
      _gameMode(std::move(gameMode)) {}

void ResumeRunSaveData::ClearSave() {
    _savedMilestoneData.reset();
    _savedRunData.reset();
    _savedGameSpeedData.reset();
    _savedRunAnalyticsData.reset();
    _savedLevelData.reset();
}

bool ResumeRunSaveData::DoesSaveExists() {
    // Presence comes first because the checks below dereference these parts.
    if (!_savedRunData || !_savedGameSpeedData || !_savedRunAnalyticsData) return false;
    if (!_savedLevelData || !_savedMilestoneData) return false;
    // The record is a local file that may have been edited or damaged: a
    // run resumed from impossible counters would carry them into its score.
    const RunDataCollection& run = *_savedRunData;
    if (run.totalDistance < 0 || run.score < 0) return false;
    // isfinite is needed for NaN, which would slip past the comparison with 0.
    if (!std::isfinite(run.duration) || run.duration < 0.0f) return false;
    if (!ResumeChunkExists(_savedLevelData->world)) return false;
    // A record whose next milestone or area the run could never have
    // reached would start the run somewhere else than it stopped.
    const RecordChecks& checks = State().checks;
    if (checks.milestoneInterval > 0) {
        const int next = _savedMilestoneData->nextMilestone;
        if (next < checks.firstMilestoneDistance) return false;
        // Widened to long long because the sum of two ints could overflow. With distance 950 and
        // interval 500, a next milestone of 1450 passes and 1500 is refused.
        if (static_cast<long long>(next) > static_cast<long long>(run.totalDistance) + checks.milestoneInterval)
            return false;
    }
    if (checks.enabledZones) {
        const Level::LevelZone zone = _savedLevelData->zone;
        if (!SingleZone(zone)) return false;
        // The enabled zones form a bit mask: mask 5 refuses zone 2 and accepts zone 4.
        if ((static_cast<std::uint32_t>(checks.enabledZones(_savedLevelData->world)) &
             static_cast<std::uint32_t>(zone)) == 0)
            return false;
    }
    // A save from another build is never resumed: its run data may not fit
    // this build's levels.
    if (appVersion != State().applicationVersion) return false;
    return saveIsValid;
}

bool ResumeRunSaveData::ResumeChunkExists(Level::LevelWorld world) {
    // An unset game mode compares unequal to the name, so it is refused as well.
    if (_gameMode != std::string(NormalRunModeName)) return false;
    if (!_resumeChunkWorlds) {
        const auto& provider = State().resumeChunkWorlds;
        // Nothing is cached here, so the same record can succeed once a provider is installed.
        if (!provider) return false;
        // The list is kept even when empty; a provider installed later does not affect this
        // record.
        _resumeChunkWorlds = provider();
    }
    return std::find(_resumeChunkWorlds->begin(), _resumeChunkWorlds->end(), world) != _resumeChunkWorlds->end();
}

void ResumeRunSaveData::InitializeType(ResumeChunkWorldsProvider resumeChunkWorlds, std::string applicationVersion) {
    State().resumeChunkWorlds = std::move(resumeChunkWorlds);
    State().applicationVersion = std::move(applicationVersion);
}

void ResumeRunSaveData::InitializeChecks(RecordChecks checks) { State().checks = std::move(checks); }

const std::string& ResumeRunSaveData::applicationVersion() { return State().applicationVersion; }

// Also drops the checks, but records keep world lists they have already fetched.
void ResumeRunSaveData::ResetTypeForTests() { State() = TypeState{}; }

void ResumeRunSaveData::Reflect(Engine::TypeBuilder<ResumeRunSaveData>& t) {
    using R = ResumeRunSaveData;
    // The run parts are private, so they go through getter and setter pairs. The cached world list
    // is left out, being derived from the provider.
    t.Name("ResumeRunSaveData")
        .Field("appVersion", &R::appVersion)
        .Field("saveIsValid", &R::saveIsValid)
        .Field("runId", &R::runId)
        .Property("savedRunData", &R::savedRunData, &R::setSavedRunData)
        .Property("savedGameSpeedData", &R::savedGameSpeedData, &R::setSavedGameSpeedData)
        .Property("savedRunAnalyticsData", &R::savedRunAnalyticsData, &R::setSavedRunAnalyticsData)
        .Property("savedLevelData", &R::savedLevelData, &R::setSavedLevelData)
        .Property("savedMilestoneData", &R::savedMilestoneData, &R::setSavedMilestoneData)
        .Property("gameMode", &R::gameMode, &R::setGameMode);
}

} // namespace Vellgate::Persistence::Save
