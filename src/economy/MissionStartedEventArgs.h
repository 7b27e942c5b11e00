#pragma once
// A micro mission has started.

namespace Vellgate::Economy {

class IMicroMission;

struct MissionStartedEventArgs {
    IMicroMission* microMission = nullptr;
};

} // namespace Vellgate::Economy
