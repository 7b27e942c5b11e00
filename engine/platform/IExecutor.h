#pragma once
// Somewhere to run jobs off the caller's stack: the TaskPool's worker
// threads, or a ManualExecutor that runs them only when a test says so.
// Post takes a job whose errors nobody waits for; Run wraps a callable so its
// result or error arrives through a std::future. Post on an executor that was
// shut down throws ObjectDisposedError.

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace Engine {

class IExecutor {
public:
    virtual ~IExecutor() = default;

    virtual void Post(std::function<void()> job) = 0;

    template <class F>
    auto Run(F&& function) -> std::future<std::invoke_result_t<std::decay_t<F>>> {
        using Result = std::invoke_result_t<std::decay_t<F>>;
        // std::function needs a copyable target; the task itself is move-only.
        auto task = std::make_shared<std::packaged_task<Result()>>(std::forward<F>(function));
        auto result = task->get_future();
        Post([task] { (*task)(); });
        return result;
    }
};

} // namespace Engine
