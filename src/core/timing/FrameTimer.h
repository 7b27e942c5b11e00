#pragma once
// A timer that counts updater passes instead of seconds: a single-shot frame
// timer with delay n elapses in the n-th pass that begins after Start (a
// delay of 0 behaves as 1). A restarted frame timer keeps counting from
// where it stopped. Start on a running one does nothing.
//
// Fails: a call while stopped writes "Timer was updated while it wasn't
// running". Main thread only; destroying a running one deregisters it.

#include "core/timing/BaseTimer.h"
#include "core/timing/IUpdate.h"

#include <functional>
#include <memory>

namespace Vellgate::Core::Timing {

class FrameTimer : public BaseTimer, public IUpdate, public std::enable_shared_from_this<FrameTimer> {
public:
    FrameTimer(int framesToDelay, bool oneShot);
    ~FrameTimer() override;

    void Start() override;
    void Stop() override;
    void DoUpdate(float deltaTime) override;

    static void ExecuteWithDelay(int framesToDelay, std::function<void()> action);

private:
    int _elapsedFrames = 0;
    int _framesToDelay = 0;
    Engine::Subscription _owned;
};

} // namespace Vellgate::Core::Timing
