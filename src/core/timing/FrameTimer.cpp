#include "core/timing/FrameTimer.h"

#include "core/timing/StaticUpdater.h"
#include "engine/loop/Console.h"

namespace Vellgate::Core::Timing {
FrameTimer::FrameTimer(int framesToDelay, bool oneShot)
    : BaseTimer(static_cast<float>(framesToDelay), oneShot), _framesToDelay(framesToDelay) {}

FrameTimer::~FrameTimer() {
    if (_running) (void)EndRunning(*this);
}

void FrameTimer::Start() {
    if (_running) return;
    BeginRunning(*this, weak_from_this().lock());
}

void FrameTimer::Stop() {
    if (!_running) return;
    // Releasing the self-reference may end this object: it is the last step.
    auto self = EndRunning(*this);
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
