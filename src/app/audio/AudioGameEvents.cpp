/*
 * Translates state machine and run events into audio's own terms, so that listeners get
 * AudioAppState values and a level adapter instead of application states. The adapter lives from a
 * run's start to its end, and listeners receive only a raw pointer to it.
 */
#include "app/audio/AudioGameEvents.h"

#include "app/audio/RunAudioLevel.h"
#include "app/states/AppGameOverState.h"
#include "app/states/AppLoadingState.h"
#include "app/states/AppMenuState.h"
#include "app/states/AppRunState.h"
#include "core/states/IStateMachine.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "run/IRun.h"
#include "run/level/ILevel.h"

namespace Vellgate::App::Audio {

AudioGameEvents::AudioGameEvents(std::shared_ptr<Machine> machine) : _machine(std::move(machine)) {
    // Tests the member, because the parameter has already been moved from.
    if (!_machine) throw Engine::ArgumentNullError("machine");
    _machineChanged =
        _machine->onStateChanged().Subscribe([this](States::AppState* oldState, States::AppState* newState) {
            _stateChanged.Publish(StateOf(oldState), StateOf(newState));
        });
    // A machine without a run state still reports state changes, but no run events.
    if (auto* runState = _machine->GetState<States::AppRunState>()) {
        _started = runState->runStarted().Subscribe([this](Run::IRun& run) {
            _level.reset();
            // A run without a level publishes a null pointer, so listeners must expect one.
            if (run.level()) _level = std::make_unique<RunAudioLevel>(*run.level());
            _runStarted.Publish(_level.get());
        });
        _ended = runState->runEnded().Subscribe([this](Run::IRun&) {
            // Published before the adapter is destroyed, so listeners can still let go of the
            // level they were given.
            _runEnded.Publish();
            _level.reset();
        });
    }
}

AudioGameEvents::~AudioGameEvents() = default;

AudioAppState AudioGameEvents::StateOf(const States::AppState* state) {
    // A null state fails every cast and so gives None, as does a state of another kind.
    if (dynamic_cast<const States::AppLoadingState*>(state)) return AudioAppState::Loading;
    if (dynamic_cast<const States::AppMenuState*>(state)) return AudioAppState::Menu;
    if (dynamic_cast<const States::AppRunState*>(state)) return AudioAppState::Run;
    if (dynamic_cast<const States::AppGameOverState*>(state)) return AudioAppState::GameOver;
    return AudioAppState::None;
}

void AudioGameEvents::Reflect(Engine::TypeBuilder<AudioGameEvents>& t) {
    t.Name("AudioGameEvents").Implements<IAudioGameEvents>();
}

} // namespace Vellgate::App::Audio
