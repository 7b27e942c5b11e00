#pragma once
// A group asset of the mission set: the missions of one kind.

#include <vector>

namespace Vellgate::Economy {

class MissionParameters;

class MissionParameterGroup {
public:
    virtual ~MissionParameterGroup() = default;
    virtual int count() const = 0;
    virtual std::vector<MissionParameters*> GetMissions() = 0;
};

} // namespace Vellgate::Economy
