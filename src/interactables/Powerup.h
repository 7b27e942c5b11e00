#pragma once
// One of the ten long-lived powerups, reused in every run: Inactive, Active
// or Paused. Its name everywhere (matrices, references, run counters, the
// infinite-powerup record) is its class name lowercased; its unlock key is
// the class name as written.
//
// State changes only through Start, Pause, Resume and End; each runs its
// hook (OnStarted, OnRestarted, OnPaused, OnResumed, OnEnded) before any
// subscriber sees the event. Start on a running powerup is a restart: the
// state stays (a paused one stays Paused) and only restarted is raised.
//
// Events: stateChanged(powerup, newState, oldState, origin) after each
// change, then, outside the subscribers' window, the one after-change
// callback the handler installs; restarted(powerup, origin) on a restart
// (no callback). Pause, resume and end report Internal.
//
// Fails (logged at error level, nothing changes): a state change asked for
// from inside a stateChanged or restarted subscriber ("Calling <op> from the
// stateChanged or restarted handler is not allowed."); Start outside a run
// ("Start: Tried to start, but RunStarted has not been called."). A
// subscriber that throws leaves the window closed again and the error
// propagates; the callback is skipped for that change.

#include "crew/IBonusEffectPowerup.h"
#include "economy/records/IUnlock.h"
#include "engine/base/Event.h"
#include "interactables/PowerupOrigin.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Economy {
class IUnlockService;
class UnlockableLootParameters;
} // namespace Vellgate::Economy

namespace Vellgate::Run {
class IRun;
}

namespace Vellgate::Interactables {

class IInfinitePowerupService;

class Powerup : public Economy::IUnlock, public Crew::IBonusEffectPowerup {
public:
    enum class State : std::int32_t { Inactive = 0, Active = 1, Paused = 2 };
    using StateChangedCallback = std::function<void(Powerup&)>;

    Powerup(std::string_view className, std::shared_ptr<Economy::IUnlockService> unlockService,
            Economy::UnlockableLootParameters* unlockLoot,
            std::shared_ptr<IInfinitePowerupService> infinitePowerupService);
    ~Powerup() override;
    Powerup(const Powerup&) = delete;
    Powerup& operator=(const Powerup&) = delete;

    State state() const { return _state; }
    // As the powerup score bonus effects ask: the state is Active.
    bool isActive() const override { return _state == State::Active; }
    const std::string& lowerCaseName() const override { return _lowerCaseName; }
    std::string unlockKey() const override { return _unlockKey; }
    void OnUnlocked() override {}
    bool seenAsUnlocked = true;

    virtual bool isBonusEffectActive() const { return false; }
    // Without an unlock service every powerup counts as unlocked.
    virtual bool isUnlocked() const;
    virtual bool allowUpgrade() const { return isUnlocked(); }
    virtual bool allowSpawn() const { return isUnlocked() && !isInfinite(); }
    virtual bool canBeActivatedAsDoubleUp() const { return true; }
    virtual Economy::UnlockableLootParameters* unlockLoot() const { return _unlockLoot; }

    bool isInfinite() const;
    bool isReady() const { return _inRun; }

    Engine::EventView<Powerup&, State, State, PowerupOrigin> stateChanged() { return _stateChanged.view(); }
    Engine::EventView<Powerup&, PowerupOrigin> restarted() { return _restarted.view(); }

    void Start(PowerupOrigin origin);
    void Pause();
    void Resume();
    void End();
    void Update(float deltaTime);
    void Rewind(float deltaTime);
    void RunStarted(Run::IRun* run);
    void RunEnded();
    void SetStateChangedHandler(StateChangedCallback callback) { _stateChangedHandler = std::move(callback); }

    // The per-state hooks of the kinds; the handler calls OnUpdate directly.
    virtual void OnUpdate(float deltaTime) { (void)deltaTime; }

protected:
    virtual void OnStarted() {}
    virtual void OnRestarted() { OnStarted(); }
    virtual void OnPaused() {}
    virtual void OnResumed() {}
    virtual void OnEnded() {}
    virtual void OnRunStarted(Run::IRun* run) { (void)run; }
    virtual void OnRunEnded() {}

    IInfinitePowerupService* infinitePowerupService() const { return _infinitePowerupService.get(); }
    Economy::IUnlockService* unlockService() const { return _unlockService.get(); }
    const Core::Logging::Log& log() const { return *_log; }

private:
    bool IsStateChangeAllowed(std::string_view operation) const;
    void RaiseStateChanged(State oldState, PowerupOrigin origin);

    Engine::Event<Powerup&, State, State, PowerupOrigin> _stateChanged;
    Engine::Event<Powerup&, PowerupOrigin> _restarted;
    State _state = State::Inactive;
    std::string _lowerCaseName;
    std::string _unlockKey;
    std::shared_ptr<IInfinitePowerupService> _infinitePowerupService;
    std::shared_ptr<Core::Logging::Log> _log;
    std::shared_ptr<Economy::IUnlockService> _unlockService;
    Economy::UnlockableLootParameters* _unlockLoot = nullptr;
    bool _inRun = false;
    StateChangedCallback _stateChangedHandler;
    bool _inEventHandler = false;
};

} // namespace Vellgate::Interactables
