/*
 * Keeps the default theme and placement in step with the world and zone of the current run. The
 * constructor hooks the run events, or waits until the controller reports them; each run start
 * then subscribes to that run's level, whose world and zone signals store the new value and call
 * UpdateData.
 */
#include "run/camera/DefaultCameraDataProvider.h"

#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunEvents.h"
#include "run/camera/DefaultCameraData.h"
#include "run/level/ILevel.h"

namespace Vellgate::Run::Camera {

DefaultCameraDataProvider::DefaultCameraDataProvider(const DefaultCameraData& data, IGameController* gameController)
    : _defaultCameraData(&data), _gameController(gameController) {
    UpdateData();
    if (!_gameController) return;
    if (IRunEvents* events = _gameController->runEvents()) HookRunEvents(*events);
    else
        _eventsHooked = _gameController->eventsHooked().Subscribe([this] {
            if (IRunEvents* later = _gameController->runEvents()) HookRunEvents(*later);
        });
}

void DefaultCameraDataProvider::HookRunEvents(IRunEvents& events) {
    // Ends the wait for the run events, so a repeated signal of the controller cannot hook them
    // twice.
    _eventsHooked.Unsubscribe();
    _runStarted = events.runStarted().Subscribe([this](IRun& run) { OnNewRun(run); });
    _runEnded = events.runEnded().Subscribe([this](IRun&) { OnRunEnded(); });
}

void DefaultCameraDataProvider::OnNewRun(IRun& run) {
    // Closes a run that is still open, so the old level can no longer write the world or zone.
    // Both values carry over until the new level reports its own.
    OnRunEnded();
    _activeLevel = run.level();
    if (_activeLevel) {
        _worldEnter = _activeLevel->onWorldEnter().Subscribe([this](Vellgate::Level::LevelWorld world) {
            _currentWorld = world;
            UpdateData();
        });
        _zoneEnter = _activeLevel->onZoneEnter().Subscribe([this](Vellgate::Level::LevelZone zone) {
            _currentZone = zone;
            UpdateData();
        });
    }
    UpdateData();
}

void DefaultCameraDataProvider::OnRunEnded() {
    _worldEnter.Unsubscribe();
    _zoneEnter.Unsubscribe();
    _activeLevel = nullptr;
}

void DefaultCameraDataProvider::ResetWorldAndZone() {
    _currentWorld = Vellgate::Level::LevelWorld::Main;
    _currentZone = Vellgate::Level::LevelZone::Zone1;
    UpdateData();
}

void DefaultCameraDataProvider::UpdateData() {
    _themeData.variable.setValue(_defaultCameraData->GetThemeData(_currentWorld, _currentZone));
    _transformData.variable.setValue(_defaultCameraData->GetTransformData(_currentWorld, _currentZone));
}

} // namespace Vellgate::Run::Camera
