#pragma once
// The run is running: each frame updates it with progress (without it
// while a revive is under way) and each physics step with progress.
//
// Entering switches the in-run screen's buttons, the main and parallax
// cameras on and the UI layer cameras off, and clears the game-time
// modifiers. From intro it turns the camera to the run (unless told not
// to, once) and starts the run: input on, the current game speed, the
// run-started callback (the run state raises runStarted); a skipped intro
// ramps game time up from standing still over 3 s and, on the normal-run
// screen, shows the "StartRunButton" text 0.2 s after the start for 1.5 s.
// From pause it resumes with a 3 s ramp; from death it revives the level
// and ramps up once the level reports the revive done. From any other
// state it logs "Unhandled state <name>" at error level.
//
// Leaving switches the UI layer cameras on and the buttons off, and stops
// the runner's input; leaving for pause also sets the base time scale 0.

#include "run/InRunServices.h"
#include "run/InRunState.h"

#include <functional>
#include <memory>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Core::Timing {
class Timer;
}

namespace Vellgate::Run {

class IRunProvider;
class Run;

class InRunStateNormal final : public InRunState {
public:
    InRunStateNormal(Core::States::IStateMachine<InRunState>& machine, std::function<void()> runStarted,
                     IRunProvider& runProvider, InRunServices services = {});
    ~InRunStateNormal() override;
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
    bool reviveInProgress() const { return _reviveInProgress; }
    Run* run() const { return _run; }

    static constexpr float DefaultTimeScale = 1.0f;
    static constexpr float PausedTimeScale = 0.0f;
    static constexpr float PausedRampDuration = 3.0f;
    static constexpr float ReviveRampDuration = 3.0f;
    static constexpr float StartSlowDownTimeScale = 0.0f;
    static constexpr float StartSlowDownDuration = 3.0f;
    static constexpr float StartGoTextDuration = 1.5f;
    static constexpr float StartGoTextDelay = 0.2f;

private:
    static const std::shared_ptr<Core::Logging::Log> _log;
    // The pending start text: a timer keeps itself alive until it fires, so
    // the state stops it when it goes away first.
    std::shared_ptr<Core::Timing::Timer> _startTextTimer;

    void StartRun();
    void ToRunCamera();
    void OnReviveComplete(Run* run);

    IRunProvider* _runProvider;
    std::function<void()> _runStarted;
    InRunServices _services;
    Run* _run = nullptr;
    bool _reviveInProgress = false;
    bool _startSlowedDown = false;
    bool _changeCameraState = true;
};

} // namespace Vellgate::Run
