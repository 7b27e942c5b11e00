#pragma once
// A fixed set of worker threads taking posted jobs in post order (jobs may
// finish in any order). Shutdown stops taking new jobs, lets the workers
// finish every job already posted, and joins them; the destructor does the
// same. A job posted with Post that throws is handed to the error handler
// (default: a line on stderr) and the worker carries on.
//
// Failures: workerCount < 1 is ArgumentOutOfRangeError("workerCount"); Post
// after Shutdown is ObjectDisposedError("TaskPool"); Shutdown from one of the
// pool's own jobs is InvalidOperationError (it would join itself).

#include "engine/platform/IExecutor.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class TaskPool : public IExecutor {
public:
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    explicit TaskPool(int workerCount, ErrorHandler onError = {});
    ~TaskPool() override;
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;

    void Post(std::function<void()> job) override;
    void Shutdown();

    int workerCount() const { return static_cast<int>(_workers.size()); }

private:
    void WorkerLoop();

    std::vector<std::thread> _workers;
    std::deque<std::function<void()>> _queue;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    ErrorHandler _onError;
};

} // namespace Engine
