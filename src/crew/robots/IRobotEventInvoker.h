#pragma once
// What a robot tells its service: that it was unlocked (the service lists
// it and marks it new) and that it bought a level (the service raises its
// event).

namespace Vellgate::Crew {
class IRobotData;
struct RobotLeveledUpEventArgs;
} // namespace Vellgate::Crew

namespace Vellgate::Crew::Robots {

class IRobotEventInvoker {
public:
    virtual ~IRobotEventInvoker() = default;
    virtual void OnRobotUnlocked(IRobotData& robot) = 0;
    virtual void InvokeRobotLeveledUp(const RobotLeveledUpEventArgs& args) = 0;
};

} // namespace Vellgate::Crew::Robots
