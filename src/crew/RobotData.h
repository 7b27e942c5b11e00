#pragma once
// One robot of the save as rewards and goals see it: its saved level (none
// while it is locked) and Unlock, which creates its saved state at level 1
// when it has none and does nothing otherwise.

#include <optional>

namespace Vellgate::Crew {

class RobotData {
public:
    virtual ~RobotData() = default;
    virtual std::optional<int> robotLevel() const = 0;
    virtual void Unlock() = 0;
};

} // namespace Vellgate::Crew
