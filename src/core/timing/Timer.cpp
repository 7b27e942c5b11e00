#include "core/timing/Timer.h"

#include "core/timing/StaticUpdater.h"
#include "engine/loop/Console.h"

#include <string>

namespace Vellgate::Core::Timing {
Timer::~Timer() {
    if (_running) (void)EndRunning(*this);
}

void Timer::Start() {
    if (_running) {
        Engine::Console::LogWarning("Timer " + _name + " is already running");
        return;
    }
    _currentInterval = interval();
    BeginRunning(*this, weak_from_this().lock());
}

void Timer::Stop() {
    if (!_running) return;
    // Releasing the self-reference may end this object: it is the last step.
    auto self = EndRunning(*this);
}

void Timer::DoUpdate(float deltaTime) {
    if (!_running) {
        Engine::Console::LogWarning("Timer was updated while it wasn't running");
        return;
    }
    // A subscriber or Stop may drop the last outside owner; stay alive
    // until this call is done.
    auto keepAlive = _self;
    _currentInterval -= static_cast<double>(deltaTime);
    if (_currentInterval < 0.0) {
        TriggerIntervalElapsed();
        if (singleShot) Stop();
        else _currentInterval = interval();
    }
}

std::shared_ptr<Timer> Timer::ExecuteWithDelay(float delay, std::function<void()> action) {
    auto timer = std::make_shared<Timer>(delay, true);
    if (action) timer->_owned.push_back(timer->intervalElapsed().Subscribe(std::move(action)));
    timer->Start();
    return timer;
}

void Timer::ExecuteNextFrame(std::function<void()> action) { ExecuteWithDelay(0.0f, std::move(action)); }

void Timer::Log(std::string_view message) { Engine::Console::Log("[Timer] " + std::string(message)); }

} // namespace Vellgate::Core::Timing
