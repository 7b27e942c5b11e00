/*
 * Holds the goal, time limit and lane of a jump mission; StartMission passes them on, with the
 * inherited budget and reward table, to a new JumpMicroMission.
 */
#pragma once
// A jump mission of the set (see JumpMicroMission); it may always start.

#include "economy/IMicroMissionRun.h"
#include "economy/MissionParameters.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class JumpMissionParameters final : public MissionParameters {
public:
    JumpMissionParameters() : MissionParameters(0) {}
    JumpMissionParameters(int goal, int budget, float expiresInSeconds, Run::Character::Lane laneToJumpIn)
        : MissionParameters(budget), _goal(goal), _expiresInSeconds(expiresInSeconds), _laneToJumpIn(laneToJumpIn) {}

    std::unique_ptr<IMicroMission> StartMission(IMicroMissionRun& run) override;
    bool CanStart(IMicroMissionRun&) override { return true; }
    static void Reflect(Engine::TypeBuilder<JumpMissionParameters>& t);

    int _goal = 0;
    // At 0 or below, the mission's objective and analytics id leave the limit out.
    float _expiresInSeconds = 0.0f;
    // Starts as Any, so an entry that sets no lane counts jumps in each lane.
    Run::Character::Lane _laneToJumpIn = static_cast<Run::Character::Lane>(IMicroMissionRun::AnyLane);
};

} // namespace Vellgate::Economy
