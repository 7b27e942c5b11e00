/*
 * Turns a designer's lane-switch entry into a running mission, and registers its fields with the
 * reflection.
 */
#include "economy/LaneSwitchMissionParameters.h"

#include "economy/BudgetedLootTable.h"
#include "economy/LaneSwitchMicroMission.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

// The caller owns the mission. It subscribes to the run while being built, so lane changes count
// from here on.
std::unique_ptr<IMicroMission> LaneSwitchMissionParameters::StartMission(IMicroMissionRun& run) {
    return std::make_unique<LaneSwitchMicroMission>(run, _goal, _budget, _rewardLootTable);
}

// Budget and reward table are inherited but registered here, as no base is named.
void LaneSwitchMissionParameters::Reflect(Engine::TypeBuilder<LaneSwitchMissionParameters>& t) {
    t.Name("LaneSwitchMissionParameters")
        .Field("_rewardLootTable", &LaneSwitchMissionParameters::_rewardLootTable)
        .Field("_budget", &LaneSwitchMissionParameters::_budget)
        .Field("_goal", &LaneSwitchMissionParameters::_goal);
}

} // namespace Vellgate::Economy
