#pragma once
// The micro missions of runs. Events: missionStarted when one starts,
// missionSucceded when one is completed, missionStopped when one ends
// unfinished. Least form: the economy issue adds the missions themselves.

#include "engine/base/Event.h"

namespace Vellgate::Economy {

struct MissionStartedEventArgs;
struct MissionUpdatedEventArgs;

class IMicroMissions {
public:
    virtual ~IMicroMissions() = default;
    virtual Engine::EventView<const MissionStartedEventArgs&> missionStarted() = 0;
    virtual Engine::EventView<const MissionUpdatedEventArgs&> missionSucceded() = 0;
    virtual Engine::EventView<const MissionUpdatedEventArgs&> missionStopped() = 0;
    // Ends the running missions.
    virtual void Stop() = 0;
};

} // namespace Vellgate::Economy
