#pragma once
// A micro mission has succeeded or stopped.

namespace Vellgate::Economy {

class IMicroMission;

struct MissionUpdatedEventArgs {
    IMicroMission* microMission = nullptr;
};

} // namespace Vellgate::Economy
