/*
 * Ends a run after a fixed wait with the drone camera on. StartSequence cancels an earlier wait
 * and starts a new one, whose callback calls EndRun if neither Stop nor another start has moved
 * the generation on.
 */
#include "run/GetawayDroneEndRunSequence.h"

#include "core/app/RoutineUtil.h"
#include "core/states/IStateMachine.h"
#include "engine/routines/Routine.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/camera/CameraGetawayDroneState.h"
#include "run/camera/CameraState.h"
#include "run/level/WaitForGameTime.h"

namespace Vellgate::Run {

GetawayDroneEndRunSequence::GetawayDroneEndRunSequence(Engine::Provider<IGameController> gameController,
                                                       Core::States::IStateMachine<Camera::CameraState>* cameraMachine,
                                                       std::shared_ptr<Level::IGameTime> gameTime,
                                                       std::function<bool(const IRun&)> stillCurrent)
    : _gameController(std::move(gameController)), _cameraMachine(cameraMachine), _gameTime(std::move(gameTime)),
      _stillCurrent(std::move(stillCurrent)) {}

GetawayDroneEndRunSequence::~GetawayDroneEndRunSequence() { Stop(); }

void GetawayDroneEndRunSequence::StartSequence(IRun& run) {
    Stop();
    const unsigned generation = ++_generation;
    if (_cameraMachine) _cameraMachine->ChangeState<Camera::CameraGetawayDroneState>();
    IRun* target = &run;
    _wait = Core::App::RoutineUtil::StartRoutine(
        Level::WaitForGameTime::ThenInvoke(DelayDuration, _gameTime, [this, generation, target] {
            // Clearing the handle first keeps a Stop triggered by EndRun from stopping the routine
            // that is running this callback.
            _wait = {};
            if (generation != _generation) return;
            // The generation is compared before target is dereferenced. An empty _stillCurrent
            // lets the run end here, whereas DefaultEndRunSequence does nothing without one.
            if (_stillCurrent && !_stillCurrent(*target)) return;
            if (std::shared_ptr<IGameController> controller = _gameController ? _gameController() : nullptr)
                controller->EndRun();
        }));
}

// Can be called with no wait running; StartSequence and the destructor both rely on that.
void GetawayDroneEndRunSequence::Stop() {
    ++_generation;
    if (_wait) Core::App::RoutineUtil::StopRoutine(_wait);
    _wait = {};
}

} // namespace Vellgate::Run
