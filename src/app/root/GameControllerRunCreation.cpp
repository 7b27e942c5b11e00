/*
 * Passes the controller's run-creation event on as an event without arguments, subscribing at once
 * if the run events exist and otherwise when eventsHooked is raised; without a controller it stays
 * silent.
 */
#include "app/root/GameControllerRunCreation.h"

#include "run/IGameController.h"
#include "run/IRunEvents.h"

namespace Vellgate::App::Root {

GameControllerRunCreation::GameControllerRunCreation(std::shared_ptr<Run::IGameController> gameController)
    : _gameController(std::move(gameController)) {
    if (!_gameController) return;
    if (_gameController->runEvents()) HookRunEvents();
    else _eventsHooked = _gameController->eventsHooked().Subscribe([this] { HookRunEvents(); });
}

void GameControllerRunCreation::HookRunEvents() {
    Run::IRunEvents* events = _gameController->runEvents();
    if (!events) return;
    // Ends the wait, so a later eventsHooked does not lead back here; after a direct call from the
    // constructor there is none to end.
    _eventsHooked.Unsubscribe();
    _creating = events->creatingRun().Subscribe([this](Run::IRun&) { _creatingRun.Publish(); });
}

} // namespace Vellgate::App::Root
