#pragma once
// The designers' mission set: its groups, flattened in order (each group's
// missions in array order) for the draws.

#include "economy/IMissionProvider.h"

#include <memory>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class MissionParameterGroup;

class MicroMissionParameters final : public IMissionProvider {
public:
    MissionParameters* GetRandomMission() override;
    MissionParameters* GetRandomMission(const std::function<bool(MissionParameters&)>& filter) override;
    const std::vector<std::shared_ptr<MissionParameterGroup>>& GetMissionGroups() const { return _missionGroups; }

    std::vector<std::shared_ptr<MissionParameterGroup>> _missionGroups;

    static void Reflect(Engine::TypeBuilder<MicroMissionParameters>& t);
};

} // namespace Vellgate::Economy
