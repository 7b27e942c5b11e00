#pragma once
// What the in-run screens need of the run, which lies above the UI: which
// in-run state the application's run state is in, the game controller's
// pause, resume, give-up and resume-record save, the run's current micro
// mission and the run's completion. The app root answers it over the
// application state machine and the game controller; without a run state
// nothing is dead, paused or normal and the requests do nothing.

#include "engine/base/Subscription.h"
#include "ui/run/MicroMissionState.h"

#include <functional>
#include <optional>

namespace Vellgate::UI::Run {

class IIngameRunHost {
public:
    virtual ~IIngameRunHost() = default;

    // The run state's current in-run state is the death state.
    virtual bool inDeathState() const = 0;
    // The current in-run state is the normal or the pause state.
    virtual bool inNormalOrPauseState() const = 0;

    virtual void PauseRun() = 0;
    virtual void ResumeRun() = 0;
    // Gives the run up: marked as quit, the application goes to the menu.
    virtual void StopRun() = 0;
    virtual void SaveResumeRunData() = 0;

    // The current run's running micro mission: none when the run has no
    // micro missions or none runs.
    virtual std::optional<MicroMissionState> currentMicroMission() const = 0;

    // The run state's runCompleted (the getaway finish starts).
    [[nodiscard]] virtual Engine::Subscription SubscribeRunCompleted(std::function<void()> completed) = 0;
};

} // namespace Vellgate::UI::Run
