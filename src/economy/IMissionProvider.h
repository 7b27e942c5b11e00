#pragma once
// The designers' set of micro missions, drawn from at random.

#include <functional>

namespace Vellgate::Economy {

class MissionParameters;

class IMissionProvider {
public:
    virtual ~IMissionProvider() = default;
    // Uniform over every mission of the set; null when it is empty.
    virtual MissionParameters* GetRandomMission() = 0;
    // Uniform over the missions the filter accepts; null when none does.
    virtual MissionParameters* GetRandomMission(const std::function<bool(MissionParameters&)>& filter) = 0;
};

} // namespace Vellgate::Economy
