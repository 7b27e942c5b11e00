#pragma once
// The common timer: counts seconds of unscaled frame time from Start.
// DoUpdate subtracts the frame time; once the remainder is below zero
// (strictly) intervalElapsed is raised, then a single-shot timer stops and a
// repeating one starts a fresh interval (the overshoot is dropped, so it
// drifts late by up to a frame per period). An interval of 0 elapses in the
// first pass with a positive frame time, at most once per pass.
//
// ExecuteWithDelay / ExecuteNextFrame are the shortcuts used for delayed UI
// and sound actions. A running timer keeps itself alive (when it is owned by
// a shared_ptr), so dropping the returned pointer does not cancel it; Stop()
// does. Destroying a running timer deregisters it.
//
// Fails: Start on a running timer writes the warning
// "Timer <name> is already running" and changes nothing; a call while
// stopped writes "Timer was updated while it wasn't running". An exception
// from a subscriber leaves the updater's pass (see StaticUpdater).
//
// Main thread only.

#include "core/timing/BaseTimer.h"
#include "core/timing/IUpdate.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Core::Timing {

class Timer : public BaseTimer, public IUpdate, public std::enable_shared_from_this<Timer> {
public:
    Timer() = default;
    Timer(float timerInterval, bool oneShot) : BaseTimer(timerInterval, oneShot) {}
    ~Timer() override;

    void Start() override;
    void Stop() override;
    void DoUpdate(float deltaTime) override;
    void SetName(std::string name) { _name = std::move(name); }

    static std::shared_ptr<Timer> ExecuteWithDelay(float delay, std::function<void()> action);
    static void ExecuteNextFrame(std::function<void()> action);
    // "[Timer] " + message to the engine console.
    static void Log(std::string_view message);

private:
    double _currentInterval = 0.0;
    std::string _name;
    std::vector<Engine::Subscription> _owned; // the shortcuts' actions
};

} // namespace Vellgate::Core::Timing
