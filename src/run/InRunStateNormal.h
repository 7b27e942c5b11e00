#pragma once
// The run is running. Entered from intro it starts the run (and reports it
// through the run-started callback: the run state raises runStarted),
// from pause it resumes, from death it revives; from any other state it
// logs "Unhandled state <name>" at error level and does nothing more.
// Least form: the run-core issue adds the run's updates, cameras, input
// and time ramps.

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
    InRunStateNormal(App::States::IStateMachine<InRunState>& machine, std::function<void()> runStarted,
                     IRunProvider& runProvider);
    void OnEnter(InRunState* oldState) override;
    void OnLeave(InRunState* newState) override;

    // The next start from intro ramps game time up from standing still.
    void StartNextRunSlowedDown() { _startSlowedDown = true; }
    // False: the next start from intro leaves the camera state alone (the
    // challenge intro has changed it already). Back to true after a start.
    void SetChangeCameraState(bool value) { _changeCameraState = value; }
    bool changeCameraState() const { return _changeCameraState; }
    bool startSlowedDown() const { return _startSlowedDown; }
    Run* run() const { return _run; }

private:
    static const std::shared_ptr<Core::Logging::Log> _log;

    IRunProvider* _runProvider;
    std::function<void()> _runStarted;
    Run* _run = nullptr;
    bool _startSlowedDown = false;
    bool _changeCameraState = true;
};

} // namespace Vellgate::Run
