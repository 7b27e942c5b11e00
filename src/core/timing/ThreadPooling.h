#pragma once
// A small worker pool: work items run on worker threads and bring their
// results and errors back to the main thread, where an engine behaviour on
// the hidden, load-surviving scene object "ThreadPooling" takes them up
// once a frame. Nothing in the game starts it; it exists for tools and
// future features.
//
// Work items get a ProgressDelegate through which they post callbacks to
// the main thread; their completion callback is posted after the task. A
// task that throws posts its error instead (and no completion): the next
// per-frame update writes it to the console as an error and raises it, one
// per frame, the rest of that batch dropped. A posted callback that throws
// leaves the update; the rest of its batch is lost.
//
// For(start, end, iterate, callback) calls iterate(i, progress) on workers
// exactly once for each i of [min(start,end), max(start,end)), whatever the
// order of the bounds, then callback on the main thread; an empty range
// calls back at once. Foreach does the same over a vector's elements.
//
// iterate and task run on workers and must not touch engine objects. The
// entry points are called on the main thread and need a running
// SceneManager (else InvalidOperationError); Destroy stops the pool's
// threads after their queued work.

#include "engine/scene/Behaviour.h"

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Vellgate::Core::Timing {

class ThreadPooling final : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;
    using ProgressDelegate = std::function<void(Callback)>;

    ThreadPooling() = default;
    ThreadPooling(const ThreadPooling&) = delete;
    ThreadPooling& operator=(const ThreadPooling&) = delete;
    ~ThreadPooling() override;

    static void QueueUserWorkItem(std::function<void()> task, Callback callback);
    static void QueueUserWorkItemWithProgress(std::function<void(const ProgressDelegate&)> task, Callback callback);
    static void For(int start, int end, std::function<void(int, const ProgressDelegate&)> iterate, Callback callback);
    template <class T>
    static void Foreach(const std::vector<T>& elements, std::function<void(const T&, const ProgressDelegate&)> iterate,
                        Callback callback);
    // Destroys the pool object (its threads finish their queued items first).
    static void Destroy();

    // Work items queued and not yet finished.
    static int pendingWorkItems() { return _numThreads.load(); }

    // The per-frame take-up; the frame tick calls it.
    void ProcessMainThreadQueue();

protected:
    void Update() override { ProcessMainThreadQueue(); }

private:
    // What workers post into. Shared, so that a worker finishing after the
    // pool object was destroyed writes into live memory.
    struct Mailbox {
        std::mutex tasksLock;
        std::vector<Callback> lockedTasks;
        std::mutex exceptionsLock;
        std::vector<std::exception_ptr> lockedExceptions;
    };

    static ThreadPooling& Instance();

    std::shared_ptr<Mailbox> _mailbox = std::make_shared<Mailbox>();
    std::vector<Callback> _tasks;                // the main thread's copy
    std::vector<std::exception_ptr> _exceptions; // the main thread's copy

    static std::atomic<int> _numThreads;
};

template <class T>
void ThreadPooling::Foreach(const std::vector<T>& elements,
                            std::function<void(const T&, const ProgressDelegate&)> iterate, Callback callback) {
    // A copy: the caller's vector may be gone before the workers are done.
    auto copy = std::make_shared<const std::vector<T>>(elements);
    For(
        0, static_cast<int>(copy->size()),
        [copy, iterate = std::move(iterate)](int index, const ProgressDelegate& progress) {
            iterate((*copy)[static_cast<std::size_t>(index)], progress);
        },
        std::move(callback));
}

} // namespace Vellgate::Core::Timing
