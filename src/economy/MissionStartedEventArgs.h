#pragma once
// A micro mission has started.

namespace Vellgate::Economy {

class IMicroMission;

struct MissionStartedEventArgs {
    IMicroMission* started = nullptr;
};

} // namespace Vellgate::Economy
