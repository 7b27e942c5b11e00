#include "core/timing/FrameTimer.h"

#include "core/timing/StaticUpdater.h"
#include "engine/loop/Console.h"

#include <algorithm>
#include <vector>

namespace Vellgate::Core::Timing {
namespace {

// Every running frame timer, so that the updater's end can stop its own.
std::vector<FrameTimer*>& Running() {
    static std::vector<FrameTimer*> running;
    return running;
}

void Forget(FrameTimer* timer) {
    auto& running = Running();
    running.erase(std::remove(running.begin(), running.end(), timer), running.end());
}

} // namespace

FrameTimer::FrameTimer(int framesToDelay, bool oneShot)
    : BaseTimer(static_cast<float>(framesToDelay), oneShot), _framesToDelay(framesToDelay) {}

FrameTimer::~FrameTimer() {
    if (!_running) return;
    Forget(this);
    if (auto* updater = StaticUpdater::existing()) updater->DeregisterUpdate(this);
}

void FrameTimer::Start() {
    if (_running) return;
    _running = true;
    _self = weak_from_this().lock();
    StaticUpdater& updater = StaticUpdater::instance();
    _updater = &updater;
    Running().push_back(this);
    updater.RegisterForUpdate(this);
}

void FrameTimer::Stop() {
    if (!_running) return;
    _running = false;
    Forget(this);
    if (auto* updater = StaticUpdater::existing()) updater->DeregisterUpdate(this);
    // Releasing the self-reference may end this object: it is the last step.
    auto self = std::move(_self);
}

void FrameTimer::StopAllOf(const StaticUpdater* updater) {
    // One at a time, looked up afresh: letting one go may end others.
    for (;;) {
        auto& running = Running();
        auto it =
            std::find_if(running.begin(), running.end(), [updater](FrameTimer* t) { return t->_updater == updater; });
        if (it == running.end()) return;
        FrameTimer* timer = *it;
        running.erase(it);
        timer->_running = false;
        auto self = std::move(timer->_self);
    }
}

void FrameTimer::DoUpdate(float deltaTime) {
    (void)deltaTime;
    if (!_running) {
        Engine::Console::LogWarning("Timer was updated while it wasn't running");
        return;
    }
    auto keepAlive = _self;
    ++_elapsedFrames;
    if (_elapsedFrames < _framesToDelay) return;
    TriggerIntervalElapsed();
    if (singleShot) Stop();
    else _elapsedFrames = 0;
}

void FrameTimer::ExecuteWithDelay(int framesToDelay, std::function<void()> action) {
    auto timer = std::make_shared<FrameTimer>(framesToDelay, true);
    if (action) timer->_owned = timer->intervalElapsed().Subscribe(std::move(action));
    timer->Start();
}

} // namespace Vellgate::Core::Timing
