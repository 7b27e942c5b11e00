#pragma once
// Go to another world: the goal is 1; the first path change onto a path
// whose type carries the transition to the mission's world (Rooftops 2,
// Underground 4, MegacorpHQ 32, Main 8) sets the progress to 1, raises
// updated and succeeds. Paths after that are ignored.
//
// Objective: "MicroMissionGoTo" with the world's name. Analytics id:
// "GoToMissions_{world}_{budget}".

#include "economy/AbstractMicroMission.h"
#include "level/generation/LevelWorld.h"
#include "level/paths/LevelPath.h"

namespace Vellgate::Economy {

class IMicroMissionRun;

class GoToMicroMission final : public AbstractMicroMission {
public:
    GoToMicroMission(IMicroMissionRun& run, int budget, const BudgetedLootTable* lootTable,
                     Level::LevelWorld goToWorld);

    std::string GetAnalyticsId() const override;
    // The path-type flag of the transition into the world; 0 for none.
    static std::int32_t TransitionFlag(Level::LevelWorld world);

protected:
    void End(MissionState newState, EventHandler* eventHandler) override;

private:
    void OnPathChanged(const Level::Paths::LevelPath& path);

    Level::LevelWorld _goToWorld;
    IMicroMissionRun* _run;
    Engine::Subscription _paths;
};

} // namespace Vellgate::Economy
