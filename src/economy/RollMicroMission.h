#pragma once
// Roll: +1 per roll started while the runner is in the mission's lane (any
// lane for Any), optionally within a time limit; a roll in another lane
// neither counts nor fails it. Its status starts empty.
//
// Objective: "MicroMissionRollTimes[InSeconds]" with the goal (and the
// limit, rounded), followed for one lane by a blank and
// "MicroMissionRollTimesInLane" with the lane's name. Analytics id:
// "RollMissions_{goal}_{lane}_{limit}s_{budget}" with a limit, else
// "RollMissions_{goal}_{lane}_{budget}".

#include "economy/IMicroMissionRun.h"
#include "economy/TimedAbstractMicroMission.h"

namespace Vellgate::Economy {

class RollMicroMission final : public TimedAbstractMicroMission {
public:
    RollMicroMission(IMicroMissionRun& run, int count, int budget, const BudgetedLootTable* lootTable,
                     float expiresInSeconds, Run::Character::Lane laneToRollIn);

    std::string GetAnalyticsId() const override;

protected:
    void End(MissionState newState, EventHandler* eventHandler) override;

private:
    void OnRoll(bool rolling);

    Run::Character::Lane _laneToRollIn;
    float _expiresInSeconds;
    Engine::Subscription _rolls;
};

} // namespace Vellgate::Economy
