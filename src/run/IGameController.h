#pragma once
// The game controller: the menus start, resume, end and quit runs through
// it; it drives the application state machine and the run state.
//
// Events: eventsHooked() once runEvents() becomes available (the
// application state machine has started).

#include "engine/base/Event.h"
#include "run/RunIntro.h"

namespace Vellgate::Economy {
class IMicroMissions;
}

namespace Vellgate::Run {

class GameMode;
class IRun;
class IRunData;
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
    // The current run's run data and micro missions; null without a run.
    virtual IRunData* runData() const = 0;
    virtual Economy::IMicroMissions* microMissions() const = 0;
    // The application is in its run state (any in-run state).
    virtual bool isInRun() const = 0;

    // False, with nothing started, when consumeEnergy and no energy is left.
    // Challenge for a mode without challenge intro parameters is Skip.
    virtual bool TryStartNewRun(RunIntro intro, bool consumeEnergy) = 0;
    virtual void ResumeRunFromSave() = 0;
    // A new run of the current run's game mode; nothing without a run.
    virtual void RebuildRun() = 0;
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
