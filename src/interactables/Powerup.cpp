/*
 * Drives one powerup through Inactive, Active and Paused. A change passes the event-window guard,
 * sets the new state, runs its hook and then publishes the event, so hooks and subscribers alike
 * find the new state in place. Time reaches a kind through OnUpdate, negated for a rewind.
 * RunStarted has to come before Start, and RunEnded ends a powerup that is still running.
 */
#include "interactables/Powerup.h"

#include "core/logging/Log.h"
#include "economy/records/IUnlockService.h"
#include "engine/base/AsciiText.h"
#include "interactables/IInfinitePowerupService.h"

namespace Vellgate::Interactables {

Powerup::Powerup(std::string_view className, std::shared_ptr<Economy::IUnlockService> unlockService,
                 Economy::UnlockableLootParameters* unlockLoot,
                 std::shared_ptr<IInfinitePowerupService> infinitePowerupService)
    : _lowerCaseName(Engine::AsciiText::ToLower(className)), _unlockKey(className),
      _infinitePowerupService(std::move(infinitePowerupService)),
      _log(Core::Logging::Log::Create("Powerup", className)), _unlockService(std::move(unlockService)),
      _unlockLoot(unlockLoot) {}

Powerup::~Powerup() = default;

bool Powerup::isUnlocked() const { return !_unlockService || _unlockService->IsUnlocked(*this); }

bool Powerup::isInfinite() const {
    // Looked up by the lowercased name, and any time left counts; without a service nothing is
    // infinite.
    return _infinitePowerupService && _infinitePowerupService->GetTimeLeft(_lowerCaseName) > Engine::TimeSpan::Zero;
}

bool Powerup::IsStateChangeAllowed(std::string_view operation) const {
    if (!_inEventHandler) return true;
    _log->Error("Calling " + std::string(operation) + " from the stateChanged or restarted handler is not allowed.");
    return false;
}

void Powerup::Start(PowerupOrigin origin) {
    if (!IsStateChangeAllowed("Start")) return;
    if (!_inRun) {
        _log->Error("Start: Tried to start, but RunStarted has not been called.");
        return;
    }
    if (_state != State::Inactive) {
        // Unless a kind overrides it, OnRestarted runs OnStarted again, which renews the start
        // values while the state stays as it is.
        OnRestarted();
        _inEventHandler = true;
        try {
            _restarted.Publish(*this, origin);
        } catch (...) {
            _inEventHandler = false;
            throw;
        }
        _inEventHandler = false;
        return;
    }
    _state = State::Active;
    OnStarted();
    RaiseStateChanged(State::Inactive, origin);
}

void Powerup::Pause() {
    if (!IsStateChangeAllowed("Pause") || _state != State::Active) return;
    _state = State::Paused;
    OnPaused();
    RaiseStateChanged(State::Active, PowerupOrigin::Internal);
}

void Powerup::Resume() {
    if (!IsStateChangeAllowed("Resume") || _state != State::Paused) return;
    _state = State::Active;
    OnResumed();
    RaiseStateChanged(State::Paused, PowerupOrigin::Internal);
}

void Powerup::End() {
    if (!IsStateChangeAllowed("End") || _state == State::Inactive) return;
    const State old = _state;
    _state = State::Inactive;
    OnEnded();
    RaiseStateChanged(old, PowerupOrigin::Internal);
}

void Powerup::Update(float deltaTime) {
    if (_state == State::Active) OnUpdate(deltaTime);
}

void Powerup::Rewind(float deltaTime) {
    // Paused powerups get their time back too, whereas Update passes over them.
    if (_state != State::Inactive) OnUpdate(-deltaTime);
}

void Powerup::RunStarted(Run::IRun* run) {
    _inRun = true;
    OnRunStarted(run);
}

void Powerup::RunEnded() {
    // Cleared before End, so the after-change callback of this last change cannot start the
    // powerup again: Start refuses outside a run.
    _inRun = false;
    if (_state != State::Inactive) End();
    OnRunEnded();
}

// Raises stateChanged for the change already made (the state holds the new
// value), then calls the after-change callback outside the window.
void Powerup::RaiseStateChanged(State oldState, PowerupOrigin origin) {
    _inEventHandler = true;
    try {
        _stateChanged.Publish(*this, _state, oldState, origin);
    } catch (...) {
        _inEventHandler = false;
        throw;
    }
    _inEventHandler = false;
    // The window is closed by now, so the callback may change this same powerup again, as
    // PowerupHandler does when it pauses one that has just started.
    if (_stateChangedHandler) _stateChangedHandler(*this);
}

} // namespace Vellgate::Interactables
