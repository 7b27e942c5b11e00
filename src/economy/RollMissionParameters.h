/*
 * Holds the goal, time limit and lane of a roll mission and starts missions from them; budget and
 * reward table are kept by the base.
 */
#pragma once
// A roll mission of the set (see RollMicroMission); it may always start.

#include "economy/IMicroMissionRun.h"
#include "economy/MissionParameters.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class RollMissionParameters final : public MissionParameters {
public:
    // Starts with budget 0 and the defaults below: goal 0, no time limit, any lane.
    RollMissionParameters() : MissionParameters(0) {}
    RollMissionParameters(int goal, int budget, float expiresInSeconds, Run::Character::Lane laneToRollIn)
        : MissionParameters(budget), _goal(goal), _expiresInSeconds(expiresInSeconds), _laneToRollIn(laneToRollIn) {}

    std::unique_ptr<IMicroMission> StartMission(IMicroMissionRun& run) override;
    bool CanStart(IMicroMissionRun&) override { return true; }
    static void Reflect(Engine::TypeBuilder<RollMissionParameters>& t);

    int _goal = 0;
    float _expiresInSeconds = 0.0f;
    // AnyLane is an integer marker cast into the enum; RollMicroMission casts the lane back to
    // compare it, so a switch over Lane must allow for this extra value.
    Run::Character::Lane _laneToRollIn = static_cast<Run::Character::Lane>(IMicroMissionRun::AnyLane);
};

} // namespace Vellgate::Economy
