#pragma once
// The robots: every robot of the designer data in its order (disabled ones
// included), the unlocked ones (the enabled robots unlocked at start-up,
// then each robot as it is unlocked) and the level-up event.
//
// Events: onRobotLeveledUp after a robot's level-up is stored.
//
// Fails: GetRobot of an unknown id throws ArgumentError ("id").

#include "crew/IRobotData.h"
#include "crew/RobotLeveledUpEventArgs.h"
#include "engine/base/Event.h"

#include <string_view>
#include <vector>

namespace Vellgate::Economy {
class RobotBlueprintParameters;
}

namespace Vellgate::Crew {

class IRobotService {
public:
    virtual ~IRobotService() = default;
    virtual IRobotData& GetRobot(std::string_view id) = 0;
    virtual const std::vector<IRobotData*>& GetRobots() const = 0;
    virtual const std::vector<IRobotData*>& GetUnlockedRobots() const = 0;
    // The first unlocked robot of the highest level; null when none is unlocked.
    virtual IRobotData* GetUnlockedRobotWithHighestLevel() const = 0;
    virtual bool
    IsAnyRobotWithBlueprintUnlocked(const Economy::RobotBlueprintParameters* blueprintParameters) const = 0;
    virtual Engine::EventView<const RobotLeveledUpEventArgs&> onRobotLeveledUp() = 0;
};

} // namespace Vellgate::Crew
