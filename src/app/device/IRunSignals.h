#pragma once
// The run and state events the device services follow, in the narrow form
// they need: the game controller's run events (hooked once they exist), the
// current run's character revives and the application state machine's
// changes. The composition root adapts the game controller and the state
// machine to it.
//
// Events: runCreated(); runStarted(isTutorialLevel: the run has a level and
// it is the tutorial level); runPaused(); runResumed(); runEnded();
// characterRevived() (the current run's runner); appStateChanged(isRunState).

#include "engine/base/Event.h"

namespace Vellgate::App::Device {

class IRunSignals {
public:
    virtual ~IRunSignals() = default;
    virtual Engine::EventView<> runCreated() = 0;
    virtual Engine::EventView<bool> runStarted() = 0;
    virtual Engine::EventView<> runPaused() = 0;
    virtual Engine::EventView<> runResumed() = 0;
    virtual Engine::EventView<> runEnded() = 0;
    virtual Engine::EventView<> characterRevived() = 0;
    virtual Engine::EventView<bool> appStateChanged() = 0;
};

} // namespace Vellgate::App::Device
