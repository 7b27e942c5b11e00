/*
 * Republishes run and state-machine events as this object's own, so listeners need neither the
 * machine nor a run. The constructor makes the lasting subscriptions, the run ones on the run
 * state the machine holds at that moment; if it has none, appStateChanged alone is wired up. The
 * revive subscription is remade at each run start because it belongs to that run's character.
 */
#include "app/device/RunSignals.h"

#include "app/states/AppRunState.h"
#include "core/states/IStateMachine.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "run/IRun.h"
#include "run/character/ICharacter.h"
#include "run/level/ILevel.h"
#include "run/level/TutorialLevel.h"

namespace Vellgate::App::Device {

RunSignals::RunSignals(std::shared_ptr<Machine> machine) : _machine(std::move(machine)) {
    if (!_machine) throw Engine::ArgumentNullError("machine");
    _changed = _machine->onStateChanged().Subscribe([this](States::AppState*, States::AppState* newState) {
        _appStateChanged.Publish(dynamic_cast<States::AppRunState*>(newState) != nullptr);
    });
    auto* runState = _machine->GetState<States::AppRunState>();
    if (!runState) return;
    _created = runState->runCreated().Subscribe([this](Run::IRun&) { _runCreated.Publish(); });
    _started = runState->runStarted().Subscribe([this](Run::IRun& run) {
        // Dropped before the checks, so a run without a level or character does not stay tied to
        // the previous runner.
        _revived.Unsubscribe();
        if (Run::Level::ILevel* level = run.level())
            if (Run::Character::ICharacter* runner = level->character())
                _revived = runner->onRevive().Subscribe([this] { _characterRevived.Publish(); });
        // A null level casts to null and so publishes false.
        _runStarted.Publish(dynamic_cast<const Run::Level::TutorialLevel*>(run.level()) != nullptr);
    });
    _paused = runState->runPaused().Subscribe([this] { _runPaused.Publish(); });
    _resumed = runState->runResumed().Subscribe([this] { _runResumed.Publish(); });
    _ended = runState->runEnded().Subscribe([this](Run::IRun&) {
        _revived.Unsubscribe();
        _runEnded.Publish();
    });
}

RunSignals::~RunSignals() = default;

void RunSignals::Reflect(Engine::TypeBuilder<RunSignals>& t) { t.Name("RunSignals").Implements<IRunSignals>(); }

} // namespace Vellgate::App::Device
