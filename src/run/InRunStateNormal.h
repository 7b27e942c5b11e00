#pragma once
// The run is running: each frame and physics step update it with progress.
// Entering clears the game-time modifiers. From intro it starts the run
// (and reports it through the run-started callback: the run state raises
// runStarted), ramping game time up from standing still over 3 s when the
// intro was skipped, then sets the base time scale to 1. From pause it
// resumes with the same ramp; from death it revives with it. From any
// other state it logs "Unhandled state <name>" at error level and does
// nothing more. Leaving for pause sets the base time scale to 0.
// Least form: the run-core issue adds cameras, the in-run screen's buttons,
// the level's revive and the start text.

#include "run/InRunState.h"

#include <functional>
#include <memory>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Run {

class IRunProvider;
class Run;

class InRunStateNormal final : public InRunState {
public:
    InRunStateNormal(Core::States::IStateMachine<InRunState>& machine, std::function<void()> runStarted,
                     IRunProvider& runProvider);
    void OnEnter(InRunState* oldState) override;
    void OnLeave(InRunState* newState) override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    // The next start from intro ramps game time up from standing still.
    void StartNextRunSlowedDown() { _startSlowedDown = true; }
    // False: the next start from intro leaves the camera state alone (the
    // challenge intro has changed it already). Back to true after a start.
    void SetChangeCameraState(bool value) { _changeCameraState = value; }
    bool changeCameraState() const { return _changeCameraState; }
    bool startSlowedDown() const { return _startSlowedDown; }
    Run* run() const { return _run; }

    static constexpr float DefaultTimeScale = 1.0f;
    static constexpr float StartSlowDownTimeScale = 0.0f;
    static constexpr float StartSlowDownDuration = 3.0f;
    static constexpr float PausedTimeScale = 0.0f;
    static constexpr float PausedRampDuration = 3.0f;
    static constexpr float ReviveRampDuration = 3.0f;

private:
    static const std::shared_ptr<Core::Logging::Log> _log;

    IRunProvider* _runProvider;
    std::function<void()> _runStarted;
    Run* _run = nullptr;
    bool _startSlowedDown = false;
    bool _changeCameraState = true;
};

} // namespace Vellgate::Run
