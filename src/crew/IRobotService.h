#pragma once
// The robots. Least form: what rewards and daily goals use; the robots
// issue adds the store, blueprints and level-ups.
//
// Fails: GetRobot of an unknown id throws.

#include "crew/RobotData.h"
#include "engine/base/Event.h"

#include <string_view>

namespace Vellgate::Crew {

class IRobotService {
public:
    virtual ~IRobotService() = default;
    virtual RobotData& GetRobot(std::string_view id) = 0;
    // Raised when a robot levels up.
    virtual Engine::EventView<> onRobotLeveledUp() = 0;
};

} // namespace Vellgate::Crew
