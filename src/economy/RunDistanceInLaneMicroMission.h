#pragma once
// Run in a lane: +1 per change of the run's whole distance while the runner
// is in the mission's lane (any lane for Any); a change by several metres
// at once counts one. Its status starts empty.
//
// Objective: "MicroMissionRunDistanceInLaneAny" with the goal, or
// "MicroMissionRunDistanceInLane" with the goal and the lane's name.
// Analytics id: "RunDistanceInLaneMission_{goal}_{lane}_{budget}".

#include "economy/AbstractMicroMission.h"
#include "economy/IMicroMissionRun.h"

namespace Vellgate::Economy {

class RunDistanceInLaneMicroMission final : public AbstractMicroMission {
public:
    RunDistanceInLaneMicroMission(IMicroMissionRun& run, int count, int budget, const BudgetedLootTable* lootTable,
                                  Run::Character::Lane laneToRunIn);

    std::string GetAnalyticsId() const override;

protected:
    void End(MissionState newState, EventHandler* eventHandler) override;

private:
    void OnDistanceChanged();

    Run::Character::Lane _laneToRunIn;
    IMicroMissionRun* _currentRun;
    Engine::Subscription _distance;
};

} // namespace Vellgate::Economy
