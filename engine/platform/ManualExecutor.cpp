#include "engine/platform/ManualExecutor.h"

#include "engine/base/Errors.h"

namespace Engine {

void ManualExecutor::Post(std::function<void()> job) {
    if (!job) {
        throw ArgumentNullError("job");
    }
    std::lock_guard lock(_mutex);
    if (_stopped) {
        throw ObjectDisposedError("ManualExecutor");
    }
    _queue.push_back(std::move(job));
}

bool ManualExecutor::RunOne() {
    std::function<void()> job;
    {
        std::lock_guard lock(_mutex);
        if (_queue.empty()) {
            return false;
        }
        job = std::move(_queue.front());
        _queue.pop_front();
    }
    job();
    return true;
}

std::size_t ManualExecutor::RunPending() {
    std::size_t ran = 0;
    while (RunOne()) {
        ++ran;
    }
    return ran;
}

std::size_t ManualExecutor::pendingCount() const {
    std::lock_guard lock(_mutex);
    return _queue.size();
}

void ManualExecutor::Shutdown() {
    std::lock_guard lock(_mutex);
    _stopped = true;
    _queue.clear();
}

} // namespace Engine
