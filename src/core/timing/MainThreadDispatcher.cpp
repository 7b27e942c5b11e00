#include "core/timing/MainThreadDispatcher.h"

#include "engine/base/Errors.h"
#include "engine/loop/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/IEnumerator.h"
#include "engine/routines/RoutineScheduler.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace Vellgate::Core::Timing {

// Shared with the routine, so neither outliving the other matters.
struct MainThreadDispatcher::Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> jobs;
    std::atomic<bool> disposed{false};

    bool TryTake(std::function<void()>& job) {
        std::lock_guard lock(mutex);
        if (jobs.empty()) return false;
        job = std::move(jobs.front());
        jobs.pop_front();
        return true;
    }
};

class MainThreadDispatcher::DispatchRoutine final : public Engine::IEnumerator {
public:
    explicit DispatchRoutine(std::shared_ptr<Queue> queue) : _queue(std::move(queue)) {}

    bool MoveNext() override {
        if (_queue->disposed.load()) return false;
        std::function<void()> job;
        while (!_queue->disposed.load() && _queue->TryTake(job)) {
            try {
                job();
            } catch (...) {
                // The rest waits for the next frame, as after any failure.
                Engine::Console::LogException(std::current_exception());
                return true;
            }
        }
        return !_queue->disposed.load();
    }
    Engine::YieldValue Current() const override { return nullptr; }

private:
    std::shared_ptr<Queue> _queue;
};

MainThreadDispatcher::MainThreadDispatcher()
    : _mainThreadId(std::this_thread::get_id()), _jobs(std::make_shared<Queue>()) {
    auto* scheduler = Engine::RoutineScheduler::active();
    if (!scheduler) throw Engine::InvalidOperationError("MainThreadDispatcher needs a running routine scheduler");
    _routine = scheduler->StartRoutine(std::make_shared<DispatchRoutine>(_jobs), this);
}

MainThreadDispatcher::~MainThreadDispatcher() { Dispose(); }

void MainThreadDispatcher::Invoke(std::function<void()> job) {
    if (!job) throw Engine::ArgumentNullError("job");
    if (_jobs->disposed.load()) throw Engine::ObjectDisposedError("MainThreadDispatcher", "Object was disposed");
    if (std::this_thread::get_id() == _mainThreadId) {
        job();
        return;
    }
    std::lock_guard lock(_jobs->mutex);
    _jobs->jobs.push_back(std::move(job));
}

void MainThreadDispatcher::Dispose() {
    if (_jobs->disposed.exchange(true)) return;
    if (auto* scheduler = Engine::RoutineScheduler::active()) scheduler->StopRoutine(_routine);
    std::lock_guard lock(_jobs->mutex);
    _jobs->jobs.clear();
}

void MainThreadDispatcher::Reflect(Engine::TypeBuilder<MainThreadDispatcher>& t) {
    t.Name("MainThreadDispatcher").Implements<IDispatcher>();
}

} // namespace Vellgate::Core::Timing
