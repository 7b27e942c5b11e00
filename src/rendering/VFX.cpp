/*
 * Drives an effect's start, delay and timed stop with at most one pending routine. Play either
 * starts at once or launches DelayedStart, and both paths hand a positive duration to StopAfter,
 * whose routine ends in Stop. Since those routines run outside the effect and use its members,
 * destruction has to cancel them.
 */
#include "rendering/VFX.h"

#include "core/app/ForWait.h"
#include "core/app/ForWaitSetup.h"
#include "core/app/RoutineUtil.h"
#include "core/app/Wait.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"

#include <utility>

namespace Vellgate::Rendering {

namespace {

// Class-wide, handed over by the composition root (InitializeType).
Core::App::TimedWait::Clock& GameClock() {
    static Core::App::TimedWait::Clock clock;
    return clock;
}

} // namespace

VFX::~VFX() { CancelPending(); }

void VFX::InitializeType(Core::App::TimedWait::Clock gameSeconds) { GameClock() = std::move(gameSeconds); }

void VFX::ResetTypeForTests() { GameClock() = nullptr; }

double VFX::GameSecondsNow() { return GameClock() ? GameClock()() : static_cast<double>(Engine::Time::time()); }

void VFX::SetActive(VFX* effect, bool active) {
    if (!effect || !effect->alive()) return;
    if (active) effect->Play(0.0f);
    else effect->Stop();
}

std::shared_ptr<Core::App::ForWait> VFX::WaitSeconds(float seconds) const {
    const Core::App::ForWaitSetup setup = Core::App::Wait::For(seconds);
    if (_timeMode == TimeMode::GameSeconds && GameClock()) return setup.SecondsOf(GameClock());
    return setup.Seconds();
}

// The handle is emptied before the routine is stopped, so a nested call finds nothing left to
// cancel.
void VFX::CancelPending() {
    _isDelaying = false;
    if (!_pending) return;
    const Engine::RoutineHandle pending = std::exchange(_pending, Engine::RoutineHandle());
    Core::App::RoutineUtil::StopRoutine(pending);
}

// With _delay 2, Play(3) starts the effect after 2 seconds and stops it after 5, as the duration
// is counted from the start.
void VFX::Play(float duration) {
    _isStopped = false;
    _duration = duration;
    CancelPending();
    if (_delay > 0.0f) {
        _isDelaying = true;
        _pending = Core::App::RoutineUtil::StartRoutine(DelayedStart(_delay, duration));
        return;
    }
    ++_playCount;
    OnPlay();
    if (duration > 0.0f) StopAfter(duration);
}

Engine::Routine VFX::DelayedStart(float delay, float duration) {
    co_yield WaitSeconds(delay);
    if (!alive()) co_return;
    // This routine is the pending one and is ending; it is forgotten, not
    // stopped from inside itself.
    _pending = Engine::RoutineHandle();
    _isDelaying = false;
    ++_playCount;
    OnPlay();
    if (duration > 0.0f) StopAfter(duration);
}

void VFX::StopAfter(float time) {
    CancelPending();
    _pending = Core::App::RoutineUtil::StartRoutine(StopAfterRoutine(time));
}

Engine::Routine VFX::StopAfterRoutine(float time) {
    co_yield WaitSeconds(time);
    if (!alive()) co_return;
    // The routine is ending; forgetting it first keeps Stop from stopping
    // the routine that is calling it.
    _pending = Engine::RoutineHandle();
    Stop();
}

// A stop during the delay still runs OnStop and raises stopped, although OnPlay never ran for that
// Play.
void VFX::Stop() {
    if (!_isDelaying && !isEffectActive()) return;
    StopEnded();
}

// State is settled before OnStop and the event, so a listener that calls Play starts a fresh run
// that nothing here undoes afterwards.
void VFX::StopEnded() {
    if (_isStopped && !_isDelaying && !isEffectActive()) return;
    _isDelaying = false;
    _isStopped = true;
    CancelPending();
    OnStop();
    _stopped.Publish();
}

void VFX::OnDestroy() { CancelPending(); }

void VFX::Reflect(Engine::TypeBuilder<VFX>& t) {
    t.Name("VFX").Base<Engine::Behaviour>().Field("_delay", &VFX::_delay).Field("_timeMode", &VFX::_timeMode);
}

} // namespace Vellgate::Rendering
