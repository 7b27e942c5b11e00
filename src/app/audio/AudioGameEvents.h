#pragma once
// The game events background audio follows, taken from the application
// state machine (each change, named as audio tells the states apart) and
// from the run state (a run started, with its level as audio sees it, held
// until the run ends; a run ended).
//
// Events: stateChanged(old, new); runStarted(level or null); runEnded().

#include "app/audio/IAudioGameEvents.h"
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

namespace Vellgate::App::Audio {

class RunAudioLevel;

class AudioGameEvents final : public IAudioGameEvents {
public:
    using Machine = Core::States::IStateMachine<States::AppState>;

    explicit AudioGameEvents(std::shared_ptr<Machine> machine);
    ~AudioGameEvents() override;
    AudioGameEvents(const AudioGameEvents&) = delete;
    AudioGameEvents& operator=(const AudioGameEvents&) = delete;

    Engine::EventView<AudioAppState, AudioAppState> stateChanged() override { return _stateChanged.view(); }
    Engine::EventView<IAudioLevel*> runStarted() override { return _runStarted.view(); }
    Engine::EventView<> runEnded() override { return _runEnded.view(); }

    static AudioAppState StateOf(const States::AppState* state);

    static void Reflect(Engine::TypeBuilder<AudioGameEvents>& t);

private:
    std::shared_ptr<Machine> _machine;
    std::unique_ptr<RunAudioLevel> _level;
    Engine::Event<AudioAppState, AudioAppState> _stateChanged;
    Engine::Event<IAudioLevel*> _runStarted;
    Engine::Event<> _runEnded;
    Engine::Subscription _machineChanged, _started, _ended;
};

} // namespace Vellgate::App::Audio
