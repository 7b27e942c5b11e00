#pragma once
// A timer that counts updater passes instead of seconds: a single-shot frame
// timer with delay n elapses in the n-th pass that begins after Start (a
// delay of 0 behaves as 1). A restarted frame timer keeps counting from
// where it stopped. Start on a running one does nothing.
//
// Fails: a call while stopped writes "Timer was updated while it wasn't
// running". Main thread only; a running shared-owned timer keeps itself
// alive until it stops or its updater ends (StopAllOf: nothing ticks it any
// more, so it lets itself go), and destroying a running one deregisters it.

#include "core/timing/BaseTimer.h"
#include "core/timing/IUpdate.h"

#include <functional>
#include <memory>

namespace Vellgate::Core::Timing {

class StaticUpdater;

class FrameTimer : public BaseTimer, public IUpdate, public std::enable_shared_from_this<FrameTimer> {
public:
    FrameTimer(int framesToDelay, bool oneShot);
    ~FrameTimer() override;

    void Start() override;
    void Stop() override;
    void DoUpdate(float deltaTime) override;

    static void ExecuteWithDelay(int framesToDelay, std::function<void()> action);
    // Stops every running frame timer that updater ticks (the updater's end).
    static void StopAllOf(const StaticUpdater* updater);

private:
    int _elapsedFrames = 0;
    int _framesToDelay = 0;
    std::shared_ptr<FrameTimer> _self;
    const StaticUpdater* _updater = nullptr;
    Engine::Subscription _owned;
};

} // namespace Vellgate::Core::Timing
