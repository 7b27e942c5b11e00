#pragma once
// The analytics of one run, from its start to its end: it collects what
// the end-of-run reports need (micro missions, side worlds entered and
// passed, zone and world completions, chunk completions per zone, revives,
// in-level ad spaces, and every 20 seconds the growth of the run's totals)
// into SingleRunAnalyticsData, which the resume record carries, and sends
// the run's events through the analytics facade. It also keeps the crash
// reporter's "CurrentChunk" key on the chunk the player is in: "None" from
// construction, "IntroChunk" (or "IntroChunk_tutorial") at the run's start,
// each next chunk's name without "(Clone)", and "None" again at the end.
//
// Events (the run's mode suffix s appended where shown): "RunStarted"+s;
// "DroneRideEnded"+s; at the end, in the run data's order,
// "EndOfRunTimedAggregates"+s (maps of at most 10 buckets; one event even
// when empty), "AreaCompletion"+s, "ChunkCompletion<Zone>"+s per zone in
// first-met order, "InGameAdSpaces" per aspect ratio, "EndOfRunAggregates"+s
// (also one game-analytics design event), "ActiveBonusEffects",
// "EndOfRunMission"+s, "EndOfRunItemsUsage1"+s, "EndOfRunItemsUsage2"+s and
// the app analytics post-score event when the app SDK is ready.
//
// Timed buckets: the bucket of t whole seconds is t / 20, at most 30 (600 s
// and later). Totals are captured at the first frame at or after 19, 39, 59
// ... s; each bucket's entry holds the growth since the capture that ended
// the previous bucket (the first: the totals), and the end-of-run call
// replaces or adds the entry of the bucket the run ends in.
//
// A resumed run continues the saved collection and rebuilds the capture
// state from it (the last capture's totals as the sum of the saved
// entries, the bucket of the last entry and the next capture time), so its
// first capture reports growth since the last saved capture and lands in
// the next bucket, as the same run played straight would; the stored form
// is the one every run writes. The current world and zone and the active
// micro mission start afresh.
//
// Failures: an unexpected micro-mission order and a world other than the
// four are logged at error level and tolerated; a report without its run,
// a chunk transition without its next chunk, a listed chunk without data
// and an area report missing one of its six areas (a damaged saved
// collection) are logged and the rest is sent. Nothing throws into the
// run. Main thread only.

#include "analytics/AnalyticsLogger.h"
#include "analytics/ISingleRunAnalytics.h"
#include "analytics/SingleRunAnalyticsData.h"

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Crew {
class IBonusEffectService;
}

namespace Vellgate::Interactables {
class PowerupHandler;
}

namespace Vellgate::Online {
template <class T>
class IOnlineSettings;
struct SettingsData;
} // namespace Vellgate::Online

namespace Vellgate::Analytics {

class IAnalyticsRun;

class SingleRunAnalytics final : public AnalyticsLogger, public ISingleRunAnalytics {
public:
    static constexpr int DurationBucketSize = 20;
    static constexpr int DurationMaxBucket = 600;
    static constexpr const char* ValueDurationBucketFormat = "{0}-{1}";
    static constexpr const char* CurrentChunkKey = "CurrentChunk";
    static constexpr const char* NoChunkValue = "None";
    static constexpr const char* IntroChunkValue = "IntroChunk";
    static constexpr const char* TutorialSuffix = "_tutorial";

    static constexpr const char* EventIDRunStarted = "RunStarted";
    static constexpr const char* EventIDDroneRideEnded = "DroneRideEnded";
    static constexpr const char* EventIDRunTimedAggregates = "EndOfRunTimedAggregates";
    static constexpr const char* EventIDAreaCompletion = "AreaCompletion";
    static constexpr const char* EventIDLevelChunkCompletion = "ChunkCompletion{0}";
    static constexpr const char* EventIDInGameAdSpaces = "InGameAdSpaces";
    static constexpr const char* EventIDRunAggregates = "EndOfRunAggregates";
    static constexpr const char* EventIDActiveBonusEffects = "ActiveBonusEffects";
    static constexpr const char* EventIDRunMission = "EndOfRunMission";
    static constexpr const char* EventIDRunItemsUsageOne = "EndOfRunItemsUsage1";
    static constexpr const char* EventIDRunItemsUsageTwo = "EndOfRunItemsUsage2";

    static constexpr const char* ParamIDTutorialRun = "TutorialRun";
    static constexpr const char* ParamIDEnergyBeforeRun = "EnergyBeforeRun";
    static constexpr const char* ParamIDMaxEnergy = "MaxEnergy";
    static constexpr const char* ParamIDDroneRideDuration = "Duration";
    static constexpr const char* ParamIDDroneRideLength = "Length";
    static constexpr const char* ParamIDDroneRideCompleted = "Completed";
    static constexpr const char* ParamIDTotalDistance = "TotalDistance";
    static constexpr const char* ParamIDTotalDuration = "TotalDuration";
    static constexpr const char* ParamIDUndergroundUsage = "UndergroundUsage";
    static constexpr const char* ParamIDRooftopsUsage = "RooftopsUsage";
    static constexpr const char* ParamIDScore = "Score";
    static constexpr const char* ParamIDNewRecord = "NewRecord";
    static constexpr const char* ParamIDRevivesUsed = "RevivesUsed";
    static constexpr const char* ParamIDCharacterNameLevel = "CharacterNameLevel";
    static constexpr const char* ParamIDScoreMultiplier = "ScoreMultiplier";
    static constexpr const char* ParamIDTimedPowerupUsage = "TimedPowerUpUsage";
    static constexpr const char* ParamIDCompletedMicroMissionIDs = "CompletedMicroMissionIDs";
    static constexpr const char* ParamIDUnfinishedMicroMissionIDs = "UnfinishedMicroMissionIDs";
    static constexpr const char* ParamIDCompletedDailyMissionIDs = "CompletedDailyMissionIDs";
    static constexpr const char* ParamIDMicroMissionRewards = "MicroMissionRewards";
    static constexpr const char* ParamIDPowerupCountsFormat = "{0}Counts";
    static constexpr const char* ValuePowerupCountsFormat = "{0};{1}";
    static constexpr const char* ParamIDCoinBags = "CoinBags";
    static constexpr const char* ParamIDAspectRatio = "AspectRatio";
    static constexpr const char* ParamIDOfMinAgeWithFillCount = "OfMinAgeWithFillCount";
    static constexpr const char* ParamIDOfMinAgeWithNoFillCount = "OfMinAgeWithNoFillCount";
    static constexpr const char* ParamIDFillTimePercentile25 = "FillTime25thPercentile";
    static constexpr const char* ParamIDFillTimePercentile50 = "FillTime50thPercentile";
    static constexpr const char* ParamIDFillTimePercentile75 = "FillTime75thPercentile";
    static constexpr const char* ParamIDPowerUpDuration = "PowerUpDuration";
    static constexpr const char* ParamIDScoreBonus = "ScoreBonus";
    static constexpr const char* ParamIDCoinBonus = "CoinBonus";
    static constexpr const char* ParamIDXPBonus = "XPBonus";
    static constexpr const char* ParamIDInGameEffect = "InGameEffect";
    static constexpr const char* ParamIDOtherScores = "OtherScores";
    static constexpr const char* ParamIDRewards = "Rewards";

    // Without a run the reports log an error and go out without a suffix or
    // chunk data; without a powerup handler, online settings or bonus
    // effects their parts are empty (the minimum ad age is 2 s).
    explicit SingleRunAnalytics(const IAnalyticsRun* run = nullptr,
                                std::optional<SingleRunAnalyticsData> savedData = std::nullopt,
                                std::shared_ptr<Interactables::PowerupHandler> powerupHandler = nullptr,
                                std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> onlineSettings = nullptr,
                                std::shared_ptr<Crew::IBonusEffectService> bonusEffectService = nullptr);
    ~SingleRunAnalytics() override;

    void StartedMicroMission(std::string_view microMissionId) override;
    void CompletedMicroMission(std::string_view microMissionId) override;
    void StoppedMicroMission(std::string_view microMissionId) override;
    void WorldEntered(Level::LevelWorld world) override;
    void ZoneEntered(Level::LevelZone zone) override;
    void LogAreaCompletion() override;
    void WorldTransitionPassed(Level::LevelWorld world) override;
    SingleRunAnalyticsData GetCurrentSaveData() const override { return _dataSet; }
    void LogRunCompleted(const RunCompletedReport& report) override;
    void ReviveUsed(bool withKeys) override;
    void RevivePopupClosed(bool adReviveOption) override;
    bool ShouldLogTimedAggregate(int currentTime) const override { return currentTime >= _skipUntilTime; }
    void AddToTimedAggregates(int endTime, int distance, int coinsPickedUp, int coinBagsPickedUp, int tokensPickedUp,
                              int powerupsPickedUp) override;
    void LogTimedAggregates() override;
    void LogRunStarted(bool isTutorialRun, int energyBeforeRun, int maxEnergy) override;
    void DroneRideEnded(bool completed, int durationInSeconds, int length) override;
    void LogChunkCompletions() override;
    void OnChunkTransition(const Level::LevelChunk* previous, const Level::LevelChunk* next) override;
    void AdSpaceDespawned(std::string_view aspectRatio, float age, std::optional<float> loadTime) override;
    void LogAdSpaceMetrics() override;

    // The bucket of t whole seconds: t / 20, and 30 from 600 s on.
    static int BucketIndex(int time) {
        return time <= DurationMaxBucket ? time / DurationBucketSize : DurationMaxBucket / DurationBucketSize;
    }
    // The ten powerups' whole infinite seconds, each followed by ";".
    static std::string FormatInfinitePowerupDuration(const Engine::OrderedMap<std::string, float>& durations);

private:
    void LogActiveBonusEffects();
    // A micro mission's end ("completed" or "stopped"): recorded in the list
    // whatever the active one, an id other than the active one logged.
    void EndMicroMission(std::string_view microMissionId, std::string_view how, std::vector<std::string>& list);
    // The run's mode suffix; logs an error naming the report without a run.
    std::string Suffix(std::string_view report) const;
    void SetCurrentChunk(std::string value) const;

    const IAnalyticsRun* _run;
    SingleRunAnalyticsData _dataSet;
    std::shared_ptr<Interactables::PowerupHandler> _powerupHandler;
    std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> _onlineSettings;
    std::shared_ptr<Crew::IBonusEffectService> _bonusEffectService;
    std::string _activeMicroMission;
    Level::LevelWorld _currentWorld = Level::LevelWorld::Main;
    Level::LevelWorld _previousWorld = Level::LevelWorld::Main;
    Level::LevelZone _currentZone = Level::LevelZone::Zone1;
    int _skipUntilTime = DurationBucketSize - 1;
    TimedAggregates _previousTotalValues;
    int _lastAddedIndex = -1;
};

} // namespace Vellgate::Analytics
