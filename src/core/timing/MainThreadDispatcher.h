#pragma once
// The IDispatcher service. The thread that constructs it is the main thread
// (construct it there); Invoke from that thread runs the job before
// returning, from any other thread queues it. A routine on the engine's
// routine scheduler drains the queue once a frame in the routine phase, in
// queue order, including jobs queued while it drains. A job queued from a
// worker therefore runs in the same frame when it arrives before the
// routine phase, else in the next one.
//
// Fails: Invoke of an empty job throws ArgumentNullError("job"); after
// Dispose it throws ObjectDisposedError with "Object was disposed". A job
// that throws is written to the engine console as an exception (which the
// exception policy answers) and ends that frame's drain; the jobs behind it
// run next frame. Constructing it without a running routine scheduler
// throws InvalidOperationError.
//
// Dispose (also run by the destructor) stops the routine; queued jobs never
// run. Invoke is safe from any thread.

#include "core/timing/IDispatcher.h"
#include "engine/routines/RoutineHandle.h"

#include <memory>
#include <thread>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Core::Timing {

class MainThreadDispatcher final : public IDispatcher {
public:
    MainThreadDispatcher();
    ~MainThreadDispatcher() override;
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    void Invoke(std::function<void()> job) override;
    void Dispose();

    static void Reflect(Engine::TypeBuilder<MainThreadDispatcher>& t);

private:
    struct Queue;
    class DispatchRoutine;

    std::thread::id _mainThreadId;
    std::shared_ptr<Queue> _jobs;
    Engine::RoutineHandle _routine;
};

} // namespace Vellgate::Core::Timing
