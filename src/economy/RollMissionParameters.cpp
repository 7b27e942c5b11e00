/*
 * Turns the designers' settings for a roll mission into a running RollMicroMission, and registers
 * those settings for reflection.
 */
#include "economy/RollMissionParameters.h"

#include "economy/BudgetedLootTable.h"
#include "economy/RollMicroMission.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

// Each call makes a new mission owned by the caller. It receives the loot table as a raw pointer,
// so the table is not owned by it.
std::unique_ptr<IMicroMission> RollMissionParameters::StartMission(IMicroMissionRun& run) {
    return std::make_unique<RollMicroMission>(run, _goal, _budget, _rewardLootTable, _expiresInSeconds, _laneToRollIn);
}

void RollMissionParameters::Reflect(Engine::TypeBuilder<RollMissionParameters>& t) {
    t.Name("RollMissionParameters")
        .Field("_rewardLootTable", &RollMissionParameters::_rewardLootTable)
        .Field("_budget", &RollMissionParameters::_budget)
        .Field("_goal", &RollMissionParameters::_goal)
        .Field("_expiresInSeconds", &RollMissionParameters::_expiresInSeconds)
        .Field("_laneToRollIn", &RollMissionParameters::_laneToRollIn);
}

} // namespace Vellgate::Economy
