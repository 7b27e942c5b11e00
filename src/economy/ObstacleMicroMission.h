#pragma once
// Pass obstacles: +1 per obstacle the runner jumps over (Over) or rolls
// under (Under).
//
// Objective: "MicroMissionJumpOverObstacle" or "MicroMissionRollUnderObstacle"
// with the goal. Analytics id: "ObstacleMissions_{goal}_{direction}_{budget}".

#include "economy/AbstractMicroMission.h"
#include "economy/DirectionAroundObstacle.h"

namespace Vellgate::Economy {

class IMicroMissionRun;

class ObstacleMicroMission final : public AbstractMicroMission {
public:
    ObstacleMicroMission(IMicroMissionRun& run, int count, int budget, const BudgetedLootTable* lootTable,
                         DirectionAroundObstacle directionAroundObstacle);

    std::string GetAnalyticsId() const override;

protected:
    void End(MissionState newState, EventHandler* eventHandler) override;

private:
    DirectionAroundObstacle _directionAroundObstacle;
    IMicroMissionRun* _run;
    Engine::Subscription _obstacles;
};

} // namespace Vellgate::Economy
