/*
 * Turns a mission's stored settings into a running StumbleMicroMission, which the caller of
 * StartMission owns.
 */
#include "economy/StumbleMissionParameters.h"

#include "economy/BudgetedLootTable.h"
#include "economy/StumbleMicroMission.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

std::unique_ptr<IMicroMission> StumbleMissionParameters::StartMission(IMicroMissionRun& run) {
    return std::make_unique<StumbleMicroMission>(run, _goal, _budget, _rewardLootTable);
}

// The loot table and budget are inherited, yet they are registered here beside _goal, as no Base
// is named.
void StumbleMissionParameters::Reflect(Engine::TypeBuilder<StumbleMissionParameters>& t) {
    t.Name("StumbleMissionParameters")
        .Field("_rewardLootTable", &StumbleMissionParameters::_rewardLootTable)
        .Field("_budget", &StumbleMissionParameters::_budget)
        .Field("_goal", &StumbleMissionParameters::_goal);
}

} // namespace Vellgate::Economy
