#pragma once
// The game controller's runs as the economy's goals see them: a run
// started, with its total distance and changes to it, and ended. The run
// state's events exist only once the application machine has started, so
// a controller that has none yet is hooked when it announces them.
// One wrapper is reused for every run; it follows the last run started.

#include "economy/IRunDistanceEvents.h"
#include "engine/base/Event.h"
#include "engine/base/Subscription.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run {

class IGameController;
class IRun;
class IRunEvents;

class RunDistanceEvents final : public Economy::IRunDistanceEvents {
public:
    explicit RunDistanceEvents(std::shared_ptr<IGameController> gameController);

    Engine::EventView<Economy::IRunDistance&> runStarted() override { return _runStarted.view(); }
    Engine::EventView<> runEnded() override { return _runEnded.view(); }

    static void Reflect(Engine::TypeBuilder<RunDistanceEvents>& t);

private:
    class RunDistance final : public Economy::IRunDistance {
    public:
        int totalDistance() const override;
        Engine::EventView<int> totalDistanceChanged() override { return _changed.view(); }
        void Follow(IRun& run);

    private:
        IRun* _run = nullptr;
        Engine::Event<int> _changed;
        Engine::Subscription _distance;
    };

    void Hook(IRunEvents& events);

    std::shared_ptr<IGameController> _gameController;
    RunDistance _current;
    Engine::Event<Economy::IRunDistance&> _runStarted;
    Engine::Event<> _runEnded;
    Engine::Subscription _eventsHooked;
    Engine::Subscription _started;
    Engine::Subscription _ended;
};

} // namespace Vellgate::Run
