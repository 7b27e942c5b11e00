/*
 * Turns a designer's jump mission entry into a running mission, and registers the entry's fields
 * with the reflection.
 */
#include "economy/JumpMissionParameters.h"

#include "economy/BudgetedLootTable.h"
#include "economy/JumpMicroMission.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

// The caller owns the new mission, which is already listening to the run when this returns.
// CanStart is not asked here.
std::unique_ptr<IMicroMission> JumpMissionParameters::StartMission(IMicroMissionRun& run) {
    return std::make_unique<JumpMicroMission>(run, _goal, _budget, _rewardLootTable, _expiresInSeconds, _laneToJumpIn);
}

// The inherited reward table and budget are listed here too, as no base is registered.
void JumpMissionParameters::Reflect(Engine::TypeBuilder<JumpMissionParameters>& t) {
    t.Name("JumpMissionParameters")
        .Field("_rewardLootTable", &JumpMissionParameters::_rewardLootTable)
        .Field("_budget", &JumpMissionParameters::_budget)
        .Field("_goal", &JumpMissionParameters::_goal)
        .Field("_expiresInSeconds", &JumpMissionParameters::_expiresInSeconds)
        .Field("_laneToJumpIn", &JumpMissionParameters::_laneToJumpIn);
}

} // namespace Vellgate::Economy
