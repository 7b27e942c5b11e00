#pragma once
// The analytics collector of one run, made for each run by the run-data
// factory (from the resume record's analytics part for a resumed run). The
// run and its run data report to it; GetCurrentSaveData is what the resume
// record keeps.

#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

#include <optional>
#include <string>

#include "engine/base/OrderedMap.h"

namespace Vellgate::Economy {
struct MissionStartedEventArgs;
struct MissionUpdatedEventArgs;
}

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
    virtual void StartedMicroMission(const Economy::MissionStartedEventArgs& e) = 0;
    virtual void CompletedMicroMission(const Economy::MissionUpdatedEventArgs& e) = 0;
    virtual void StoppedMicroMission(const Economy::MissionUpdatedEventArgs& e) = 0;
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
    virtual void DroneRideEnded(bool completed, float durationInSeconds, float length) = 0;
    virtual void LogChunkCompletions() = 0;
    virtual void OnChunkTransition(const Level::LevelChunk* previous, const Level::LevelChunk* next) = 0;
    virtual void LogAdSpaceMetrics() = 0;
};

} // namespace Vellgate::Analytics
