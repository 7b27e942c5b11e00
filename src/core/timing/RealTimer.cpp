#include "core/timing/RealTimer.h"

#include "core/timing/StaticUpdater.h"
#include "engine/base/TimeSpan.h"
#include "engine/loop/Console.h"
#include "engine/platform/MachineClock.h"

#include <string>

namespace Vellgate::Core::Timing {

RealTimer::~RealTimer() {
    if (_running)
        if (auto* updater = StaticUpdater::existing()) updater->DeregisterUpdate(this);
}

Engine::DateTime RealTimer::GetCurrentTime() const { return Engine::MachineClock().utcNow(); }

void RealTimer::Start() {
    if (_running) {
        Engine::Console::LogWarning("Timer is already running");
        return;
    }
    _running = true;
    _startStamp = GetCurrentTime();
    _self = weak_from_this().lock();
    StaticUpdater::instance().RegisterForUpdate(this);
}

void RealTimer::Stop() {
    if (!_running) return;
    _running = false;
    if (auto* updater = StaticUpdater::existing()) updater->DeregisterUpdate(this);
    auto self = std::move(_self);
}

void RealTimer::DoUpdate(float deltaTime) {
    (void)deltaTime;
    if (!_running) {
        Engine::Console::LogWarning("Timer was updated while it wasn't running");
        return;
    }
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
        _startStamp = _startStamp.AddSeconds(static_cast<double>(interval()));
    }
}

void RealTimer::Log(std::string_view message) { Engine::Console::Log("[Timer] " + std::string(message)); }

} // namespace Vellgate::Core::Timing
