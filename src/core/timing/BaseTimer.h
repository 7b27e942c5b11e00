#pragma once
// The common part of the timers: an interval, a single-shot flag and the
// intervalElapsed event raised on each elapse. A timer is stopped or
// running; Start moves it to running and registers it with StaticUpdater,
// Stop (or the elapse of a single-shot timer) stops and deregisters it.
//
// Events: intervalElapsed() on every elapse, from the updater's pass.

#include "engine/base/Event.h"

namespace Vellgate::Core::Timing {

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

    bool singleShot = false;

protected:
    void TriggerIntervalElapsed() const {
        if (_intervalElapsed.hasSubscribers()) _intervalElapsed.Publish();
    }

    bool _running = false;

private:
    float _interval = 0.0f;
    Engine::Event<> _intervalElapsed;
};

} // namespace Vellgate::Core::Timing
