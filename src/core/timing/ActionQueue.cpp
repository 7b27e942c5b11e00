#include "core/timing/ActionQueue.h"

namespace Vellgate::Core::Timing {

void ActionQueue::AddAction(Action action) { _actionQueue.push_back(std::move(action)); }

void ActionQueue::AddAllActionsFromQueue(const ActionQueue& queue) {
    for (const auto& action : queue._actionQueue)
        _actionQueue.push_back(action);
}

void ActionQueue::Clear() {
    _actionQueue.clear();
    _state->running = false;
}

void ActionQueue::RunSequentially(std::function<void()> callback) {
    if (_state->running) return;
    _state->running = true;
    Step(std::make_shared<std::function<void()>>(std::move(callback)));
}

void ActionQueue::AddAndRunSequentially(Action action) {
    AddAction(std::move(action));
    RunSequentially();
}

void ActionQueue::Step(const std::shared_ptr<std::function<void()>>& callback) {
    // An empty entry would never call done and leave the queue running for
    // good; it is passed over instead.
    while (!_actionQueue.empty()) {
        Action action = std::move(_actionQueue.front());
        _actionQueue.pop_front();
        if (!action) continue;
        action([this, callback] { Step(callback); });
        return;
    }
    _state->running = false;
    if (*callback) (*callback)();
}

void ActionQueue::RunParallel(std::function<void()> callback) {
    if (_state->running) return;
    _state->running = true;
    std::size_t size = 0;
    for (const auto& action : _actionQueue)
        if (action) ++size;
    if (size < 1) {
        _actionQueue.clear();
        _state->running = false;
        if (callback) callback();
        return;
    }
    // Only the actions present are waited for: counting empty entries too
    // would leave the run waiting for dones that never come.
    auto calls = std::make_shared<std::size_t>(0);
    auto shared = std::make_shared<std::function<void()>>(std::move(callback));
    auto state = _state;
    Done done = [calls, size, shared, state] {
        if (++*calls < size) return;
        state->running = false;
        if (*shared) (*shared)();
    };
    // Taken first, so an action that finishes at once and starts another
    // run sees an empty list.
    std::list<Action> actions;
    actions.swap(_actionQueue);
    for (auto& action : actions)
        if (action) action(done);
}

} // namespace Vellgate::Core::Timing
