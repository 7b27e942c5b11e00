/*
 * Runs posted jobs on a fixed set of threads that share one queue. Post adds under the mutex and
 * wakes one worker; Shutdown sets the stop flag under the same mutex, wakes them all and joins
 * them. Workers leave only when the flag is set and the queue is empty.
 */
#include "engine/platform/TaskPool.h"

#include "engine/base/Errors.h"

#include <cstdio>

namespace Engine {

TaskPool::TaskPool(int workerCount, ErrorHandler onError) : _onError(std::move(onError)) {
    if (workerCount < 1) {
        throw ArgumentOutOfRangeError("workerCount");
    }
    if (!_onError) {
        _onError = [](std::exception_ptr error) {
            std::fprintf(stderr, "TaskPool: job failed: %s\n", DescribeException(error).c_str());
        };
    }
    // The error handler is settled before the first thread starts, since workers read it without a
    // lock.
    _workers.reserve(static_cast<std::size_t>(workerCount));
    for (int i = 0; i < workerCount; ++i) {
        _workers.emplace_back([this] { WorkerLoop(); });
    }
}

TaskPool::~TaskPool() { Shutdown(); }

void TaskPool::Post(std::function<void()> job) {
    if (!job) {
        throw ArgumentNullError("job");
    }
    {
        std::lock_guard lock(_mutex);
        if (_stopping) {
            throw ObjectDisposedError("TaskPool");
        }
        _queue.push_back(std::move(job));
    }
    _wake.notify_one();
}

void TaskPool::Shutdown() {
    const auto self = std::this_thread::get_id();
    for (const auto& worker : _workers) {
        if (worker.get_id() == self) {
            throw InvalidOperationError("A task pool cannot be shut down from one of its own jobs.");
        }
    }
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (auto& worker : _workers) {
        // Threads already joined are skipped, which lets the destructor follow an explicit
        // Shutdown.
        if (worker.joinable()) {
            worker.join();
        }
    }
}

void TaskPool::WorkerLoop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            // The wait ended with nothing queued, so the pool is stopping.
            if (_queue.empty()) {
                return;
            }
            job = std::move(_queue.front());
            _queue.pop_front();
        }
        try {
            // Runs outside the lock, so a job may itself call Post.
            job();
        } catch (...) {
            _onError(std::current_exception());
        }
    }
}

} // namespace Engine
