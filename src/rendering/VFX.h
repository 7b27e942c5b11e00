#pragma once
// The base of every visual effect (particle bursts, trails, objects that
// pop in, blinking, shakes, sounds, and chains of these). One contract:
// Play(duration) starts it, after _delay seconds when that is positive,
// and with a duration > 0 stops it that many seconds after it started;
// Stop() ends it when it is waiting to start or running and raises
// stopped, and otherwise does nothing at all. isPlaying: delaying or
// running by the kind's own notion (isEffectActive). Play always restarts:
// the kind's OnPlay runs again even while it is running.
//
// Delays and timed stops count on the effect's clock (_timeMode: the game
// clock given to InitializeType, or the engine's scaled seconds; without a
// game clock, game seconds fall back to scaled seconds) and run on the
// global routine runner, so they outlive the effect's own deactivation. A
// later Play or Stop, and the effect's destruction, cancel them: a delayed
// start or timed stop of an earlier Play never fires.
//
// Events: stopped, by every effective Stop (an effect that ends by itself
// raises nothing).

#include "core/app/TimeMode.h"
#include "core/app/TimedWait.h"
#include "engine/base/Event.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
class Routine;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Core::App {
class ForWait;
}

namespace Vellgate::Rendering {

using Core::App::TimeMode;

class VFX : public Engine::Behaviour {
public:
    VFX() = default;
    // Designer fields only: a copy starts stopped, with nothing pending.
    VFX(const VFX& other) : Engine::Behaviour(other), _delay(other._delay), _timeMode(other._timeMode) {}
    ~VFX() override;

    void Play(float duration);
    void Stop();
    bool isPlaying() const { return _isDelaying || isEffectActive(); }
    bool isStopped() const { return _isStopped; }
    bool isDelaying() const { return _isDelaying; }
    TimeMode timeMode() const { return _timeMode; }
    // How many times the effect has started (OnPlay ran).
    int playCount() const { return _playCount; }
    Engine::EventView<> stopped() { return _stopped.view(); }
    // The kind's own notion of running.
    virtual bool isEffectActive() const = 0;

    // Nothing for a missing or destroyed effect; else Play(0) or Stop().
    static void SetActive(VFX* effect, bool active);

    float _delay = 0.0f;
    TimeMode _timeMode = TimeMode::GameSeconds;

    // The run's game clock in seconds, once from the composition root.
    static void InitializeType(Core::App::TimedWait::Clock gameSeconds);
    static void ResetTypeForTests();
    // The game clock given to InitializeType, or the engine's scaled
    // seconds without one: the clock of the hand-made effects too.
    static double GameSecondsNow();
    static void Reflect(Engine::TypeBuilder<VFX>& t);

protected:
    virtual void OnPlay() = 0;
    virtual void OnStop() = 0;
    void OnDestroy() override;

    float duration() const { return _duration; }
    // Stop for a kind whose own notion of running has already ended when it
    // learns that it should stop (a composite whose last child stopped):
    // the stop steps run whenever the effect is not stopped yet.
    void StopEnded();
    // A wait of seconds on this effect's clock.
    std::shared_ptr<Core::App::ForWait> WaitSeconds(float seconds) const;

private:
    Engine::Routine DelayedStart(float delay, float duration);
    Engine::Routine StopAfterRoutine(float time);
    void StopAfter(float time);
    void CancelPending();

    Engine::RoutineHandle _pending;
    bool _isDelaying = false;
    bool _isStopped = true;
    float _duration = 0.0f;
    int _playCount = 0;
    Engine::Event<> _stopped;
};

} // namespace Vellgate::Rendering
