/*
 * Turns a designer's settings into a running mission: Reflect binds the fields by name, and
 * StartMission passes their values on to a new mission.
 */
#include "economy/RunMissionParameters.h"

#include "economy/BudgetedLootTable.h"
#include "economy/RunDistanceInLaneMicroMission.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

std::unique_ptr<IMicroMission> RunMissionParameters::StartMission(IMicroMissionRun& run) {
    // The caller owns the mission. The mission keeps the address of run, so the run must outlive
    // it.
    return std::make_unique<RunDistanceInLaneMicroMission>(run, _goal, _budget, _rewardLootTable, _laneToRunIn);
}

void RunMissionParameters::Reflect(Engine::TypeBuilder<RunMissionParameters>& t) {
    t.Name("RunMissionParameters")
        .Field("_rewardLootTable", &RunMissionParameters::_rewardLootTable)
        .Field("_budget", &RunMissionParameters::_budget)
        .Field("_goal", &RunMissionParameters::_goal)
        .Field("_laneToRunIn", &RunMissionParameters::_laneToRunIn);
}

} // namespace Vellgate::Economy
