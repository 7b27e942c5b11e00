#pragma once
// The run and state events the device services follow, taken from the
// run state (a run created, started, paused, resumed, ended; the current
// run's runner revived) and the application state machine (each change,
// told whether the run state is now current). runStarted tells whether
// the started run's level is the tutorial level.
//
// Events: as IRunSignals.

#include "app/device/IRunSignals.h"
#include "engine/base/Subscription.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Core::States {
template <class T>
class IStateMachine;
}
namespace Vellgate::App::States {
class AppState;
}

namespace Vellgate::App::Device {

class RunSignals final : public IRunSignals {
public:
    using Machine = Core::States::IStateMachine<States::AppState>;

    explicit RunSignals(std::shared_ptr<Machine> machine);
    ~RunSignals() override;
    RunSignals(const RunSignals&) = delete;
    RunSignals& operator=(const RunSignals&) = delete;

    Engine::EventView<> runCreated() override { return _runCreated.view(); }
    Engine::EventView<bool> runStarted() override { return _runStarted.view(); }
    Engine::EventView<> runPaused() override { return _runPaused.view(); }
    Engine::EventView<> runResumed() override { return _runResumed.view(); }
    Engine::EventView<> runEnded() override { return _runEnded.view(); }
    Engine::EventView<> characterRevived() override { return _characterRevived.view(); }
    Engine::EventView<bool> appStateChanged() override { return _appStateChanged.view(); }

    static void Reflect(Engine::TypeBuilder<RunSignals>& t);

private:
    std::shared_ptr<Machine> _machine;
    Engine::Event<> _runCreated, _runPaused, _runResumed, _runEnded, _characterRevived;
    Engine::Event<bool> _runStarted, _appStateChanged;
    Engine::Subscription _created, _started, _paused, _resumed, _ended, _revived, _changed;
};

} // namespace Vellgate::App::Device
