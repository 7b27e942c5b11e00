#pragma once
// The common part of the timers: an interval, a single-shot flag and the
// intervalElapsed event raised on each elapse. A timer is stopped or
// running; Start moves it to running and registers it with StaticUpdater,
// Stop (or the elapse of a single-shot timer) stops and deregisters it.
//
// A running shared-owned timer keeps itself alive until it stops or the
// updater ticking it ends (StopAllOf: nothing ticks it any more, so it lets
// itself go unfired).
//
// Events: intervalElapsed() on every elapse, from the updater's pass.

#include "engine/base/Event.h"

#include <memory>

namespace Vellgate::Core::Timing {

class IUpdate;
class StaticUpdater;

class BaseTimer {
public:
    BaseTimer() = default;
    BaseTimer(float timerInterval, bool oneShot) : singleShot(oneShot), _interval(timerInterval) {}
    virtual ~BaseTimer() = default;
    BaseTimer(const BaseTimer&) = delete;
    BaseTimer& operator=(const BaseTimer&) = delete;

    virtual void Start() = 0;
    virtual void Stop() = 0;

    bool isRunning() const { return _running; }
    // Seconds for Timer and RealTimer, frames for FrameTimer.
    float interval() const { return _interval; }
    void setInterval(float value) { _interval = value; }
    Engine::EventView<> intervalElapsed() { return _intervalElapsed.view(); }

    // Stops every running timer that updater ticks (the updater's end).
    static void StopAllOf(const StaticUpdater* updater);

    bool singleShot = false;

protected:
    void TriggerIntervalElapsed() const {
        if (_intervalElapsed.hasSubscribers()) _intervalElapsed.Publish();
    }

    // Running: registered with the current updater as `update`, kept
    // alive by `self` (empty when the timer is not shared-owned).
    void BeginRunning(IUpdate& update, std::shared_ptr<BaseTimer> self);
    // Stopped and off its updater. Returns the self-reference, which the
    // caller drops as its last step (it may end this object).
    [[nodiscard]] std::shared_ptr<BaseTimer> EndRunning(IUpdate& update);

    bool _running = false;
    std::shared_ptr<BaseTimer> _self; // while running, when shared-owned

private:
    const StaticUpdater* _updater = nullptr; // the one ticking it, while running
    float _interval = 0.0f;
    Engine::Event<> _intervalElapsed;
};

} // namespace Vellgate::Core::Timing
