#pragma once
// A go-to-world mission of the set (see GoToMicroMission). It may start in
// the normal run mode only, when the mode offers the world and the runner
// is not in it already (or has no node yet).

#include "economy/MissionParameters.h"
#include "level/generation/LevelWorld.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class GoToMissionParameters final : public MissionParameters {
public:
    GoToMissionParameters() : MissionParameters(0) {}
    GoToMissionParameters(int budget, Level::LevelWorld goTo) : MissionParameters(budget), _goTo(goTo) {}

    std::unique_ptr<IMicroMission> StartMission(IMicroMissionRun& run) override;
    bool CanStart(IMicroMissionRun& run) override;
    static void Reflect(Engine::TypeBuilder<GoToMissionParameters>& t);

    Level::LevelWorld _goTo = Level::LevelWorld::Underground;
};

} // namespace Vellgate::Economy
