#pragma once
// The game controller: the menus start, resume, end and quit runs through
// it; it drives the application state machine and the run state.
//
// Events: eventsHooked() once runEvents() becomes available (the
// application state machine has started).

#include "engine/loop/Event.h"
#include "run/RunIntro.h"

namespace Vellgate::Run {

class GameMode;
class IRun;
class IRunEvents;

class IGameController {
public:
    virtual ~IGameController() = default;

    // The run state's events; null until the application state machine
    // has started.
    virtual IRunEvents* runEvents() const = 0;
    virtual Engine::EventView<> eventsHooked() = 0;
    virtual IRun* currentRun() const = 0;
    virtual IRun* finishedRun() const = 0;

    // False, with nothing started, when consumeEnergy and no energy is left.
    virtual bool TryStartNewRun(RunIntro intro, bool consumeEnergy) = 0;
    virtual void ResumeRunFromSave() = 0;
    virtual void RebuildRun(GameMode& gameMode) = 0;
    virtual void EndRun() = 0;
    virtual void StopRun() = 0;
    virtual void PauseRun() = 0;
    virtual void ResumeRun() = 0;
    virtual void Revive() = 0;
    virtual void SaveResumeRunData() = 0;
    virtual void StartGetawayDrone() = 0;
};

} // namespace Vellgate::Run
