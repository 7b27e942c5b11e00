#pragma once
// What happens to runs, for everyone who follows them (HUD, camera, audio,
// features). For one run, in order: creatingRun(run) and runCreated(run)
// while it is prepared, runStarted(run) when it starts running, runPaused()
// and runResumed() around pauses, runCompleted() when the getaway drone
// completes it, runEnded(run) when the application leaves the run state.
// A prepared run that is replaced before it starts raises no runEnded.

#include "engine/base/Event.h"

namespace Vellgate::Run {

class IRun;

class IRunEvents {
public:
    virtual ~IRunEvents() = default;
    virtual Engine::EventView<IRun&> creatingRun() = 0;
    virtual Engine::EventView<IRun&> runCreated() = 0;
    virtual Engine::EventView<IRun&> runStarted() = 0;
    virtual Engine::EventView<> runPaused() = 0;
    virtual Engine::EventView<> runResumed() = 0;
    virtual Engine::EventView<> runCompleted() = 0;
    virtual Engine::EventView<IRun&> runEnded() = 0;
};

} // namespace Vellgate::Run
