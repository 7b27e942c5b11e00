#pragma once
// Lets a frame-stepped routine wait for a background task:
//   co_yield *TaskHelper::AsYieldInstruction(future);   (keep the pointer alive)
// See TaskYieldInstruction for when the routine resumes and how it fails.

#include "core/timing/TaskYieldInstruction.h"

#include <future>
#include <memory>

namespace Vellgate::Core::Timing {

class TaskHelper {
public:
    template <class T>
    static std::shared_ptr<TaskYieldInstruction<T>> AsYieldInstruction(std::shared_future<T> task) {
        return std::make_shared<TaskYieldInstruction<T>>(std::move(task));
    }
};

} // namespace Vellgate::Core::Timing
