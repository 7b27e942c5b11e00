/*
 * Measures intervals by comparing a stored start stamp with the UTC clock, so the frame time
 * passed in plays no part. Start sets the stamp before handing the timer to BeginRunning, DoUpdate
 * compares and moves the stamp, and Stop or the destructor ends the run.
 */
#include "core/timing/RealTimer.h"

#include "core/timing/StaticUpdater.h"
#include "engine/base/TimeSpan.h"
#include "engine/loop/Console.h"
#include "engine/platform/MachineClock.h"

#include <string>

namespace Vellgate::Core::Timing {

RealTimer::~RealTimer() {
    if (_running) (void)EndRunning(*this);
}

Engine::DateTime RealTimer::GetCurrentTime() const { return Engine::MachineClock().utcNow(); }

void RealTimer::Start() {
    if (_running) {
        Engine::Console::LogWarning("Timer is already running");
        return;
    }
    _startStamp = GetCurrentTime();
    BeginRunning(*this, weak_from_this().lock());
}

void RealTimer::Stop() {
    if (!_running) return;
    // Releasing the self-reference may end this object: it is the last step.
    auto self = EndRunning(*this);
}

void RealTimer::DoUpdate(float deltaTime) {
    (void)deltaTime;
    if (!_running) {
        Engine::Console::LogWarning("Timer was updated while it wasn't running");
        return;
    }
    // A subscriber may call Stop and release the self-reference, yet the loop still reads members
    // after the trigger.
    auto keepAlive = _self;
    bool first = true;
    while (true) {
        const double elapsed = (GetCurrentTime() - _startStamp).totalSeconds();
        if (elapsed < static_cast<double>(interval())) return;
        if (first || multiTrigger) TriggerIntervalElapsed();
        first = false;
        if (singleShot || !_running) {
            Stop();
            return;
        }
        if (interval() <= 0.0f) {
            // No whole period to step over: one elapse per pass.
            _startStamp = GetCurrentTime();
            return;
        }
        // With interval 10 and 25 seconds elapsed, the start moves twice and 5 seconds carry over;
        // the second period triggers only with multiTrigger.
        _startStamp = _startStamp.AddSeconds(static_cast<double>(interval()));
    }
}

void RealTimer::Log(std::string_view message) { Engine::Console::Log("[Timer] " + std::string(message)); }

} // namespace Vellgate::Core::Timing
