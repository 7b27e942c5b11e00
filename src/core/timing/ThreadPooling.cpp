/*
 * Runs work on a process-wide task pool and brings the outcomes back through a mailbox. Each work
 * item holds the mailbox by shared pointer and posts callbacks or an exception into it;
 * ProcessMainThreadQueue empties it once a frame and runs what it finds. For builds on this by
 * starting several work items that draw indices from one shared counter. The scene object owns the
 * draining side only, so destroying it does not stop the workers.
 */
#include "core/timing/ThreadPooling.h"

#include "core/timing/ActionQueue.h"
#include "engine/base/Errors.h"
#include "engine/loop/Console.h"
#include "engine/platform/TaskPool.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <thread>

namespace Vellgate::Core::Timing {

// Static, so the count spans successive pool objects and Destroy does not reset it.
std::atomic<int> ThreadPooling::_numThreads{0};

namespace {

Engine::Handle<ThreadPooling>& Current() {
    static Engine::Handle<ThreadPooling> handle;
    return handle;
}

// hardware_concurrency may return 0 when the count is unknown; the floor of 1 covers that.
int ProcessorCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

// The platform pool behind every work item. It lives until the process
// ends, so no worker ever has to join itself.
Engine::TaskPool& Workers() {
    static Engine::TaskPool pool(std::max(1, ProcessorCount() - 1),
                                 [](std::exception_ptr error) { Engine::Console::LogException(error); });
    return pool;
}

} // namespace

ThreadPooling::~ThreadPooling() = default;

ThreadPooling& ThreadPooling::Instance() {
    if (auto* existing = Current().get()) return *existing;
    auto* manager = Engine::SceneManager::active();
    if (!manager) throw Engine::InvalidOperationError("ThreadPooling needs a running SceneManager");
    auto* object = manager->CreateObject("ThreadPooling");
    manager->DontDestroyOnLoad(object);
    auto* pool = object->AddComponent<ThreadPooling>();
    Current() = Engine::Handle<ThreadPooling>(pool);
    return *pool;
}

void ThreadPooling::Destroy() {
    if (auto* existing = Current().get()) Engine::Object::Destroy(existing->sceneObject());
    Current() = Engine::Handle<ThreadPooling>();
}

void ThreadPooling::QueueUserWorkItem(std::function<void()> task, Callback callback) {
    std::function<void(const ProgressDelegate&)> wrapped;
    if (task) wrapped = [task = std::move(task)](const ProgressDelegate&) { task(); };
    QueueUserWorkItemWithProgress(std::move(wrapped), std::move(callback));
}

void ThreadPooling::QueueUserWorkItemWithProgress(std::function<void(const ProgressDelegate&)> task,
                                                  Callback callback) {
    // Instance may throw, so it is called before the counter goes up; otherwise a failed call
    // would leave the count too high.
    auto mailbox = Instance()._mailbox;
    ++_numThreads;
    Workers().Post([mailbox, task = std::move(task), callback = std::move(callback)]() mutable {
        try {
            ProgressDelegate progress = [mailbox](Callback posted) {
                std::lock_guard lock(mailbox->tasksLock);
                mailbox->lockedTasks.push_back(std::move(posted));
            };
            if (task) task(progress);
            std::lock_guard lock(mailbox->tasksLock);
            mailbox->lockedTasks.push_back(std::move(callback));
        } catch (...) {
            std::lock_guard lock(mailbox->exceptionsLock);
            mailbox->lockedExceptions.push_back(std::current_exception());
        }
        // Placed after the try block so that finished and throwing tasks both lower the count.
        --_numThreads;
    });
}

void ThreadPooling::For(int start, int end, std::function<void(int, const ProgressDelegate&)> iterate,
                        Callback callback) {
    const int first = std::min(start, end);
    const int last = std::max(start, end);
    // The number of workers is bounded by the indices to visit, so a range
    // below zero still gets visited.
    const long long count = static_cast<long long>(last) - first;
    if (count <= 0) {
        if (callback) callback();
        return;
    }
    // Leaves one processor free and subtracts items already in flight: 8 processors with 3 items
    // give 4 workers, and a range of 2 indices cuts that to 2.
    int n = std::max(1, ProcessorCount() - 1 - _numThreads.load());
    n = static_cast<int>(std::min<long long>(n, count));

    // Each worker draws one value past the end before it stops. The counter is wider than int so
    // that this cannot wrap when the range ends near the largest int.
    auto next = std::make_shared<std::atomic<long long>>(first);
    auto shared = std::make_shared<std::function<void(int, const ProgressDelegate&)>>(std::move(iterate));
    auto queue = std::make_shared<ActionQueue>();
    for (int w = 0; w < n; ++w) {
        // The done function travels as the item's completion callback, so it is called from
        // ProcessMainThreadQueue and not on the worker.
        queue->AddAction([next, last, shared](ActionQueue::Done done) {
            QueueUserWorkItemWithProgress(
                [next, last, shared](const ProgressDelegate& progress) {
                    for (long long i = next->fetch_add(1); i < last; i = next->fetch_add(1))
                        (*shared)(static_cast<int>(i), progress);
                },
                std::move(done));
        });
    }
    // The run's state lives in its done callbacks, so the queue itself may
    // go when this returns.
    queue->RunParallel(std::move(callback));
}

void ThreadPooling::ProcessMainThreadQueue() {
    {
        std::lock_guard lock(_mailbox->tasksLock);
        // Last frame's callbacks must be cleared before the swap, or they would land in the
        // mailbox and run again.
        _tasks.clear();
        _tasks.swap(_mailbox->lockedTasks);
    }
    // The lock is released by now, so a callback may queue new work, and workers can post
    // meanwhile; those posts wait for the next call. If a callback throws, the exceptions below
    // stay in the mailbox until a later call.
    for (auto& task : _tasks)
        if (task) task();
    {
        std::lock_guard lock(_mailbox->exceptionsLock);
        _exceptions.clear();
        _exceptions.swap(_mailbox->lockedExceptions);
    }
    if (!_exceptions.empty()) {
        auto first = _exceptions.front();
        _exceptions.clear();
        Engine::Console::LogError(Engine::Console::DescribeStack(first));
        std::rethrow_exception(first);
    }
}

} // namespace Vellgate::Core::Timing
