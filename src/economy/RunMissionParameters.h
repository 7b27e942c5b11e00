/*
 * Holds the goal and lane of a run-in-lane mission beside the budget kept by its base.
 */
#pragma once
// A run-in-lane mission of the set (see RunDistanceInLaneMicroMission); it may
// always start.

#include "economy/IMicroMissionRun.h"
#include "economy/MissionParameters.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class RunMissionParameters final : public MissionParameters {
public:
    // Leaves a goal of 0 and any lane until the fields are filled in.
    RunMissionParameters() : MissionParameters(0) {}
    RunMissionParameters(int goal, int budget, Run::Character::Lane laneToRunIn)
        : MissionParameters(budget), _goal(goal), _laneToRunIn(laneToRunIn) {}

    std::unique_ptr<IMicroMission> StartMission(IMicroMissionRun& run) override;
    bool CanStart(IMicroMissionRun&) override { return true; }
    static void Reflect(Engine::TypeBuilder<RunMissionParameters>& t);

    int _goal = 0;
    // AnyLane is cast into the enum here, and the mission casts the lane back to an integer to
    // recognise it.
    Run::Character::Lane _laneToRunIn = static_cast<Run::Character::Lane>(IMicroMissionRun::AnyLane);
};

} // namespace Vellgate::Economy
