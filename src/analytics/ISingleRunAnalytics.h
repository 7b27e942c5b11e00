#pragma once
// The analytics collector of one run, made for each run by the run-data
// factory (from the resume record's analytics part for a resumed run). The
// run, its run data, the end-of-run sequence and the game controller report
// to it; GetCurrentSaveData is what the resume record keeps.
//
// The micro-mission operations take the mission's analytics id (the run
// reads it off the mission, which lives in the economy above this module).

#include "engine/base/OrderedMap.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vellgate::Level {
class LevelChunk;
}

namespace Vellgate::Analytics {

struct SingleRunAnalyticsData;

// The end-of-run report (LogRunCompleted).
struct RunCompletedReport {
    int distanceRunInUnits = 0;
    int duration = 0;
    int score = 0;
    Engine::OrderedMap<std::string, int> microMissionRewards;
    std::optional<bool> isNewHighscore;
    Engine::OrderedMap<std::string, int> powerupsSpawned;
    Engine::OrderedMap<std::string, int> powerupsPickedUp;
    std::string characterName;
    int characterLevel = 0;
    int coinBagsObtained = 0;
    int coinBagsMissed = 0;
    float scoreMultiplier = 0.0f;
    Engine::OrderedMap<std::string, float> infinitePowerupDuration;
};

class ISingleRunAnalytics {
public:
    virtual ~ISingleRunAnalytics() = default;
    virtual void StartedMicroMission(std::string_view microMissionId) = 0;
    virtual void CompletedMicroMission(std::string_view microMissionId) = 0;
    virtual void StoppedMicroMission(std::string_view microMissionId) = 0;
    virtual void WorldEntered(Level::LevelWorld world) = 0;
    virtual void ZoneEntered(Level::LevelZone zone) = 0;
    virtual void LogAreaCompletion() = 0;
    virtual void WorldTransitionPassed(Level::LevelWorld world) = 0;
    virtual SingleRunAnalyticsData GetCurrentSaveData() const = 0;
    virtual void LogRunCompleted(const RunCompletedReport& report) = 0;
    virtual void ReviveUsed(bool withKeys) = 0;
    virtual void RevivePopupClosed(bool adReviveOption) = 0;
    virtual bool ShouldLogTimedAggregate(int currentTime) const = 0;
    virtual void AddToTimedAggregates(int endTime, int distance, int coinsPickedUp, int coinBagsPickedUp,
                                      int tokensPickedUp, int powerupsPickedUp) = 0;
    virtual void LogTimedAggregates() = 0;
    virtual void LogRunStarted(bool isTutorialRun, int energyBeforeRun, int maxEnergy) = 0;
    virtual void DroneRideEnded(bool completed, int durationInSeconds, int length) = 0;
    virtual void LogChunkCompletions() = 0;
    virtual void OnChunkTransition(const Level::LevelChunk* previous, const Level::LevelChunk* next) = 0;
    // An in-level ad space went away while it showed no placeholder: its
    // aspect ratio, seconds since it appeared and load time (none without
    // an ad).
    virtual void AdSpaceDespawned(std::string_view aspectRatio, float age, std::optional<float> loadTime) = 0;
    virtual void LogAdSpaceMetrics() = 0;
};

} // namespace Vellgate::Analytics
