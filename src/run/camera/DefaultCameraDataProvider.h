#pragma once
// The default source of both camera values: the theme and the transform
// data of the running run's current world and zone, read from
// DefaultCameraData. The camera host installs it as the default provider of
// the theme selector and of the transform selector (themeProvider(),
// transformProvider()); area triggers and states override it.
//
// Both values start at Main, Zone1. While a run is running (from the run
// events' runStarted to runEnded) each world or zone entered of its level
// updates them; each value raises its change only when the asset differs.
// Run events that appear after construction are picked up through the game
// controller's eventsHooked. ResetWorldAndZone goes back to Main, Zone1.
// Main thread only; the data and the controller must outlive it.

#include "core/values/EventVariable.h"
#include "core/values/IDataObjectProvider.h"
#include "engine/base/Subscription.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

namespace Vellgate::Run {
class IGameController;
class IRun;
class IRunEvents;
namespace Level {
class ILevel;
}
} // namespace Vellgate::Run

namespace Vellgate::Core::Camera {
struct CameraTransformData;
}

namespace Vellgate::Run::Camera {

class DefaultCameraData;
struct CameraThemeData;
using Core::Camera::CameraTransformData;

class DefaultCameraDataProvider {
public:
    DefaultCameraDataProvider(const DefaultCameraData& data, IGameController* gameController);
    DefaultCameraDataProvider(const DefaultCameraDataProvider&) = delete;
    DefaultCameraDataProvider& operator=(const DefaultCameraDataProvider&) = delete;

    Core::Values::IDataObjectProvider<const CameraThemeData*>& themeProvider() { return _themeData; }
    Core::Values::IDataObjectProvider<const CameraTransformData*>& transformProvider() { return _transformData; }

    Vellgate::Level::LevelWorld currentWorld() const { return _currentWorld; }
    Vellgate::Level::LevelZone currentZone() const { return _currentZone; }

    void ResetWorldAndZone();
    void UpdateData();

private:
    template <class T>
    class Slot final : public Core::Values::IDataObjectProvider<T> {
    public:
        const Core::Values::IEventVariable<T>& dataObject() const override { return variable; }
        Core::Values::EventVariable<T> variable{nullptr};
    };

    void HookRunEvents(IRunEvents& events);
    void OnNewRun(IRun& run);
    void OnRunEnded();

    const DefaultCameraData* _defaultCameraData;
    IGameController* _gameController;
    Slot<const CameraThemeData*> _themeData;
    Slot<const CameraTransformData*> _transformData;
    Vellgate::Level::LevelWorld _currentWorld = Vellgate::Level::LevelWorld::Main;
    Vellgate::Level::LevelZone _currentZone = Vellgate::Level::LevelZone::Zone1;
    Level::ILevel* _activeLevel = nullptr;
    Engine::Subscription _eventsHooked;
    Engine::Subscription _runStarted;
    Engine::Subscription _runEnded;
    Engine::Subscription _worldEnter;
    Engine::Subscription _zoneEnter;
};

} // namespace Vellgate::Run::Camera
