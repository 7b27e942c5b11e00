/*
 * Stores missions of one concrete kind by value and hands them out as base pointers, so callers
 * need not know the kind.
 */
#pragma once
// The group of one mission kind: its missions in array order.

#include "economy/MissionParameterGroup.h"
#include "economy/MissionParameters.h"

#include <type_traits>
#include <vector>

namespace Vellgate::Economy {

template <class T>
class MissionParameterGroupOf : public MissionParameterGroup {
    static_assert(std::is_base_of_v<MissionParameters, T>);

public:
    int count() const override { return static_cast<int>(_missions.size()); }
    // The pointers aim into _missions: they stay valid only until that vector is replaced, as
    // ImportMissionParameters does, or reallocates.
    std::vector<MissionParameters*> GetMissions() override {
        std::vector<MissionParameters*> missions;
        missions.reserve(_missions.size());
        for (auto& mission : _missions)
            missions.push_back(&mission);
        return missions;
    }
    void ImportMissionParameters(std::vector<T> newMissions) { _missions = std::move(newMissions); }

    std::vector<T> _missions;
};

} // namespace Vellgate::Economy
