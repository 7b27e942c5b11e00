#pragma once
// A stumble mission of the set (see StumbleMicroMission); it may always start.

#include "economy/MissionParameters.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class StumbleMissionParameters final : public MissionParameters {
public:
    StumbleMissionParameters() : MissionParameters(0) {}
    StumbleMissionParameters(int goal, int budget) : MissionParameters(budget), _goal(goal) {}

    std::unique_ptr<IMicroMission> StartMission(IMicroMissionRun& run) override;
    bool CanStart(IMicroMissionRun&) override { return true; }
    static void Reflect(Engine::TypeBuilder<StumbleMissionParameters>& t);

    int _goal = 0;
};

} // namespace Vellgate::Economy
