#pragma once
// A queue of continuation-style actions: each action is called with a
// "done" callback and must call it once it has finished. RunSequentially
// runs them one after another (actions appended meanwhile are taken up);
// RunParallel starts them all and calls back once every one has reported
// done. A queue that is already running ignores another run request (its
// callback is dropped). Empty entries are skipped: they are not waited for.
//
// A sequential run calls back into this queue: keep it alive until the run
// ends. One thread only: done callbacks must arrive on the thread that runs the
// queue (ThreadPooling delivers them on the main thread).

#include <cstddef>
#include <functional>
#include <list>
#include <memory>

namespace Vellgate::Core::Timing {

class ActionQueue {
public:
    using Done = std::function<void()>;
    using Action = std::function<void(Done done)>;

    void AddAction(Action action);
    // Appends the other queue's actions in order; the other keeps them.
    void AddAllActionsFromQueue(const ActionQueue& queue);
    void Clear();
    std::size_t Count() const { return _actionQueue.size(); }
    bool running() const { return _state->running; }

    void RunSequentially(std::function<void()> callback = {});
    void AddAndRunSequentially(Action action);
    void RunParallel(std::function<void()> callback = {});

private:
    // Shared with a parallel run's done callbacks, which may outlive the
    // queue object.
    struct State {
        bool running = false;
    };
    void Step(const std::shared_ptr<std::function<void()>>& callback);

    std::list<Action> _actionQueue;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Vellgate::Core::Timing
