#pragma once
// A routine wait for a task running elsewhere: the routine that yields it
// resumes in the first routine phase in which the task has completed,
// whether it succeeded or failed; the routine then reads the outcome from
// task() itself (this wait never looks at it).
//
// Fails: construction from an empty future throws ArgumentNullError("task").

#include "engine/base/Errors.h"
#include "engine/routines/CustomWait.h"

#include <chrono>
#include <future>

namespace Vellgate::Core::Timing {

template <class T>
class TaskYieldInstruction final : public Engine::CustomWait {
public:
    explicit TaskYieldInstruction(std::shared_future<T> task) : _task(std::move(task)) {
        if (!_task.valid()) throw Engine::ArgumentNullError("task");
    }

    const std::shared_future<T>& task() const { return _task; }
    bool keepWaiting() override { return _task.wait_for(std::chrono::seconds(0)) != std::future_status::ready; }

private:
    std::shared_future<T> _task;
};

} // namespace Vellgate::Core::Timing
