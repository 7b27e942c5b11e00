#pragma once
// The robot that has just bought a level.

namespace Vellgate::Crew {

class IRobotData;

struct RobotLeveledUpEventArgs {
    IRobotData* robotData = nullptr;
};

} // namespace Vellgate::Crew
