#pragma once
// The analytics collector of one run in its recording form: it keeps what
// the run tells it (the resume-record data, the world transitions passed,
// the run start and the end-of-run report) and sends nothing yet; the
// analytics issue adds the events and the providers. A passed transition
// counts in the data's entrances passed of its world.

#include "analytics/ISingleRunAnalytics.h"
#include "analytics/SingleRunAnalyticsData.h"

#include <vector>

namespace Vellgate::Analytics {

class SingleRunAnalytics final : public ISingleRunAnalytics {
public:
    struct RunStarted {
        bool isTutorialRun = false;
        int energyBeforeRun = 0;
        int maxEnergy = 0;
    };

    SingleRunAnalytics() = default;
    explicit SingleRunAnalytics(SingleRunAnalyticsData savedData) : _data(std::move(savedData)) {}

    void StartedMicroMission(const Economy::MissionStartedEventArgs&) override {}
    void CompletedMicroMission(const Economy::MissionUpdatedEventArgs&) override {}
    void StoppedMicroMission(const Economy::MissionUpdatedEventArgs&) override {}
    void WorldEntered(Level::LevelWorld) override {}
    void ZoneEntered(Level::LevelZone) override {}
    void LogAreaCompletion() override {}
    void WorldTransitionPassed(Level::LevelWorld world) override;
    SingleRunAnalyticsData GetCurrentSaveData() const override { return _data; }
    void LogRunCompleted(const RunCompletedReport& report) override { _runCompleted = report; }
    void ReviveUsed(bool) override {}
    void RevivePopupClosed(bool) override {}
    bool ShouldLogTimedAggregate(int) const override { return false; }
    void AddToTimedAggregates(int, int, int, int, int, int) override {}
    void LogTimedAggregates() override {}
    void LogRunStarted(bool isTutorialRun, int energyBeforeRun, int maxEnergy) override {
        _runStarted = RunStarted{isTutorialRun, energyBeforeRun, maxEnergy};
    }
    void DroneRideEnded(bool, float, float) override {}
    void LogChunkCompletions() override {}
    void OnChunkTransition(const Level::LevelChunk*, const Level::LevelChunk*) override { ++_chunkTransitions; }
    void LogAdSpaceMetrics() override {}

    const std::vector<Level::LevelWorld>& worldTransitionsPassed() const { return _worldTransitionsPassed; }
    const std::optional<RunStarted>& runStarted() const { return _runStarted; }
    const std::optional<RunCompletedReport>& runCompleted() const { return _runCompleted; }
    int chunkTransitions() const { return _chunkTransitions; }

private:
    SingleRunAnalyticsData _data;
    std::vector<Level::LevelWorld> _worldTransitionsPassed;
    std::optional<RunStarted> _runStarted;
    std::optional<RunCompletedReport> _runCompleted;
    int _chunkTransitions = 0;
};

} // namespace Vellgate::Analytics
