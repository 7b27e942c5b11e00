/*
 * Holds the goal and direction that, with the inherited budget and reward table, describe one
 * obstacle mission.
 */
#pragma once
// An obstacle mission of the set (see ObstacleMicroMission); it may always
// start.

#include "economy/DirectionAroundObstacle.h"
#include "economy/MissionParameters.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class ObstacleMissionParameters final : public MissionParameters {
public:
    // Gives an empty mission with budget and goal 0, whose values can then be filled through the
    // reflected fields.
    ObstacleMissionParameters() : MissionParameters(0) {}
    // The reward table stays null after this constructor; SetLootTable or the reflected field
    // supplies it.
    ObstacleMissionParameters(int goal, int budget, DirectionAroundObstacle directionAroundObstacle)
        : MissionParameters(budget), _goal(goal), _directionAroundObstacle(directionAroundObstacle) {}

    std::unique_ptr<IMicroMission> StartMission(IMicroMissionRun& run) override;
    bool CanStart(IMicroMissionRun&) override { return true; }
    static void Reflect(Engine::TypeBuilder<ObstacleMissionParameters>& t);

    int _goal = 0;
    DirectionAroundObstacle _directionAroundObstacle = DirectionAroundObstacle::Under;
};

} // namespace Vellgate::Economy
