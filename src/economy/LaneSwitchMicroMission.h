#pragma once
// Switch lanes: +1 per lane change the level starts.
//
// Objective: "MicroMissionSwitchLane" with the goal. Analytics id:
// "LaneSwitchMissions_{goal}_{budget}".

#include "economy/AbstractMicroMission.h"

namespace Vellgate::Economy {

class IMicroMissionRun;

class LaneSwitchMicroMission final : public AbstractMicroMission {
public:
    LaneSwitchMicroMission(IMicroMissionRun& run, int count, int budget, const BudgetedLootTable* lootTable);

    std::string GetAnalyticsId() const override;

protected:
    void End(MissionState newState, EventHandler* eventHandler) override;

private:
    IMicroMissionRun* _run;
    Engine::Subscription _laneChanges;
};

} // namespace Vellgate::Economy
