#include "core/timing/Timer.h"

#include "core/timing/StaticUpdater.h"
#include "engine/loop/Console.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Vellgate::Core::Timing {
namespace {

// Every running timer, so that the updater's end can stop its own.
std::vector<Timer*>& Running() {
    static std::vector<Timer*> running;
    return running;
}

void Forget(Timer* timer) {
    auto& running = Running();
    running.erase(std::remove(running.begin(), running.end(), timer), running.end());
}

} // namespace

Timer::~Timer() {
    if (!_running) return;
    Forget(this);
    if (auto* updater = StaticUpdater::existing()) updater->DeregisterUpdate(this);
}

void Timer::Start() {
    if (_running) {
        Engine::Console::LogWarning("Timer " + _name + " is already running");
        return;
    }
    _running = true;
    _currentInterval = interval();
    _self = weak_from_this().lock();
    StaticUpdater& updater = StaticUpdater::instance();
    _updater = &updater;
    Running().push_back(this);
    updater.RegisterForUpdate(this);
}

void Timer::Stop() {
    if (!_running) return;
    _running = false;
    Forget(this);
    if (auto* updater = StaticUpdater::existing()) updater->DeregisterUpdate(this);
    // Releasing the self-reference may end this object: it is the last step.
    auto self = std::move(_self);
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

void Timer::StopAllOf(const StaticUpdater* updater) {
    // One at a time, looked up afresh: letting one go may end others (a
    // timer held by its action), which take themselves off the list.
    for (;;) {
        auto& running = Running();
        auto it = std::find_if(running.begin(), running.end(), [updater](Timer* t) { return t->_updater == updater; });
        if (it == running.end()) return;
        Timer* timer = *it;
        running.erase(it);
        timer->_running = false;
        auto self = std::move(timer->_self);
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
