/*
 * Decides whether a go-to-world mission fits the current run and creates it from the configured
 * budget, reward table and world.
 */
#include "economy/GoToMissionParameters.h"

#include "economy/BudgetedLootTable.h"
#include "economy/GoToMicroMission.h"
#include "economy/IMicroMissionRun.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

// Does not check CanStart itself. The mission keeps a pointer to the run, which must therefore
// outlive it.
std::unique_ptr<IMicroMission> GoToMissionParameters::StartMission(IMicroMissionRun& run) {
    return std::make_unique<GoToMicroMission>(run, _budget, _rewardLootTable, _goTo);
}

bool GoToMissionParameters::CanStart(IMicroMissionRun& run) {
    if (!run.isNormalRunMode() || !run.IsWorldAvailable(_goTo)) return false;
    const std::optional<Level::LevelWorld> current = run.currentWorld();
    // With _goTo Underground, a runner in Underground gives false; one in Main, or with no current
    // world, gives true.
    return !current || *current != _goTo;
}

void GoToMissionParameters::Reflect(Engine::TypeBuilder<GoToMissionParameters>& t) {
    t.Name("GoToMissionParameters")
        .Field("_rewardLootTable", &GoToMissionParameters::_rewardLootTable)
        .Field("_budget", &GoToMissionParameters::_budget)
        .Field("_goTo", &GoToMissionParameters::_goTo);
}

} // namespace Vellgate::Economy
