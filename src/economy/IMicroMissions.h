#pragma once
// The micro missions of runs, one at a time. Events: missionStarted when
// one starts, missionUpdated when its progress or status changed,
// missionSucceded when it reached its goal (before its reward is paid;
// listeners are isolated from each other and from the payout),
// missionStopped when it ends unfinished (never after a success).

#include "economy/IsolatedEvent.h"
#include "engine/base/Event.h"

namespace Vellgate::Economy {

class IMicroMission;
class IMicroMissionRun;
struct MissionStartedEventArgs;
struct MissionUpdatedEventArgs;

class IMicroMissions {
public:
    virtual ~IMicroMissions() = default;
    virtual Engine::EventView<const MissionStartedEventArgs&> missionStarted() = 0;
    virtual Engine::EventView<const MissionUpdatedEventArgs&> missionStopped() = 0;
    virtual Engine::EventView<const MissionUpdatedEventArgs&> missionUpdated() = 0;
    virtual IsolatedEventView<const MissionUpdatedEventArgs&> missionSucceded() = 0;
    virtual bool areMicroMissionsUnlocked() const = 0;
    // The running mission, or null.
    virtual IMicroMission* current() const = 0;
    // A micro-mission pickup was touched in this run.
    virtual void Start(IMicroMissionRun& run) = 0;
    // The run ended: a running mission is dropped as failed.
    virtual void Stop() = 0;
};

} // namespace Vellgate::Economy
