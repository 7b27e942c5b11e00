#pragma once
// A lane-switch mission of the set (see LaneSwitchMicroMission); it may
// always start.

#include "economy/MissionParameters.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class LaneSwitchMissionParameters final : public MissionParameters {
public:
    LaneSwitchMissionParameters() : MissionParameters(0) {}
    LaneSwitchMissionParameters(int goal, int budget) : MissionParameters(budget), _goal(goal) {}

    std::unique_ptr<IMicroMission> StartMission(IMicroMissionRun& run) override;
    bool CanStart(IMicroMissionRun&) override { return true; }
    static void Reflect(Engine::TypeBuilder<LaneSwitchMissionParameters>& t);

    int _goal = 0;
};

} // namespace Vellgate::Economy
