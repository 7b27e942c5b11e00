#include "economy/MicroMissionParameters.h"

#include "core/util/HRandom.h"
#include "economy/MissionParameterGroup.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

MissionParameters* MicroMissionParameters::GetRandomMission() {
    int total = 0;
    for (const auto& group : _missionGroups)
        if (group) total += group->count();
    if (total <= 0) return nullptr;
    int index = Core::Util::HRandom::Range(0, total);
    for (const auto& group : _missionGroups) {
        if (!group) continue;
        for (MissionParameters* mission : group->GetMissions())
            if (index-- == 0) return mission;
    }
    return nullptr;
}

// One draw among the accepted missions gives each of them the chance that
// redrawing the plain draw until it is accepted would, and it ends when
// none is accepted.
MissionParameters* MicroMissionParameters::GetRandomMission(const std::function<bool(MissionParameters&)>& filter) {
    std::vector<MissionParameters*> accepted;
    for (const auto& group : _missionGroups) {
        if (!group) continue;
        for (MissionParameters* mission : group->GetMissions())
            if (mission && filter(*mission)) accepted.push_back(mission);
    }
    if (accepted.empty()) return nullptr;
    return accepted[static_cast<std::size_t>(Core::Util::HRandom::Range(0, static_cast<int>(accepted.size())))];
}

void MicroMissionParameters::Reflect(Engine::TypeBuilder<MicroMissionParameters>& t) {
    t.Name("MicroMissionParameters").Field("_missionGroups", &MicroMissionParameters::_missionGroups);
}

} // namespace Vellgate::Economy
