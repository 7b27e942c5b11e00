/*
 * Passes run starts, run ends and changes of total distance from the game controller on to the
 * economy. The constructor hooks the run events at once when the controller has them, and
 * otherwise waits for its announcement. From then on each start points the shared wrapper at the
 * new run and publishes it.
 */
#include "run/RunDistanceEvents.h"

#include "core/values/IEventVariable.h"
#include "engine/reflect/TypeBuilder.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/IRunEvents.h"

namespace Vellgate::Run {

RunDistanceEvents::RunDistanceEvents(std::shared_ptr<IGameController> gameController)
    : _gameController(std::move(gameController)) {
    if (!_gameController) return;
    if (IRunEvents* events = _gameController->runEvents()) {
        Hook(*events);
        return;
    }
    _eventsHooked = _gameController->eventsHooked().Subscribe([this] {
        if (IRunEvents* later = _gameController->runEvents()) Hook(*later);
    });
}

void RunDistanceEvents::Hook(IRunEvents& events) {
    _eventsHooked.Unsubscribe();
    // The wrapper follows the run before the start is published, so a listener reading
    // totalDistance straight away gets the new run's value.
    _started = events.runStarted().Subscribe([this](IRun& run) {
        _current.Follow(run);
        _runStarted.Publish(_current);
    });
    _ended = events.runEnded().Subscribe([this](IRun&) { _runEnded.Publish(); });
}

// Gives 0 before the first start and for a run without data.
int RunDistanceEvents::RunDistance::totalDistance() const {
    const IRunData* data = _run ? _run->runData() : nullptr;
    return data ? data->totalDistance().value() : 0;
}

void RunDistanceEvents::RunDistance::Follow(IRun& run) {
    // Dropped first, so that a run without data does not leave the wrapper forwarding the previous
    // run's changes.
    _distance.Unsubscribe();
    _run = &run;
    if (const IRunData* data = run.runData())
        _distance =
            data->totalDistance().onChanged().Subscribe([this](const int& metres) { _changed.Publish(metres); });
}

void RunDistanceEvents::Reflect(Engine::TypeBuilder<RunDistanceEvents>& t) {
    t.Name("RunDistanceEvents")
        .Implements<Economy::IRunDistanceEvents>()
        .Constructor<std::shared_ptr<IGameController>>({"gameController"});
}

} // namespace Vellgate::Run
