/*
 * Creates obstacle missions from the loaded values and registers those values for loading.
 */
#include "economy/ObstacleMissionParameters.h"

#include "economy/BudgetedLootTable.h"
#include "economy/ObstacleMicroMission.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

// Each call builds a new mission that the caller owns. The loot table is passed on as it stands,
// even when null.
std::unique_ptr<IMicroMission> ObstacleMissionParameters::StartMission(IMicroMissionRun& run) {
    return std::make_unique<ObstacleMicroMission>(run, _goal, _budget, _rewardLootTable, _directionAroundObstacle);
}

// The reward table and budget are inherited, but no base is registered here, so they are listed
// beside the kind's own fields.
void ObstacleMissionParameters::Reflect(Engine::TypeBuilder<ObstacleMissionParameters>& t) {
    t.Name("ObstacleMissionParameters")
        .Field("_rewardLootTable", &ObstacleMissionParameters::_rewardLootTable)
        .Field("_budget", &ObstacleMissionParameters::_budget)
        .Field("_goal", &ObstacleMissionParameters::_goal)
        .Field("_directionAroundObstacle", &ObstacleMissionParameters::_directionAroundObstacle);
}

} // namespace Vellgate::Economy
