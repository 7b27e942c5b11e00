#pragma once
// An executor for tests: posted jobs wait in a queue until RunOne or
// RunPending runs them on the calling thread, in post order, so "the worker
// finished before / after the frame" is the test's choice. A job's error
// propagates out of RunOne/RunPending to the test. Jobs posted while running
// are queued behind and run by RunPending in the same call.

#include "engine/platform/IExecutor.h"

#include <cstddef>
#include <deque>
#include <mutex>

namespace Engine {

class ManualExecutor : public IExecutor {
public:
    void Post(std::function<void()> job) override;

    // Runs the oldest job; false when none is queued.
    bool RunOne();
    // Runs jobs until the queue is empty; returns how many ran.
    std::size_t RunPending();
    std::size_t pendingCount() const;
    // Posting afterwards throws ObjectDisposedError("ManualExecutor"); queued jobs are dropped.
    void Shutdown();

private:
    std::deque<std::function<void()>> _queue;
    mutable std::mutex _mutex;
    bool _stopped = false;
};

} // namespace Engine
