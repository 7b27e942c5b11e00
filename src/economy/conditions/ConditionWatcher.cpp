/*
 * Keeps the last seen value of each watched condition and tells handlers when it changes. Watch
 * and Unwatch edit the handler lists and start or stop one shared routine, which runs Check on the
 * conditions that have handlers.
 */
#include "economy/conditions/ConditionWatcher.h"

#include "core/app/RoutineUtil.h"
#include "economy/conditions/ICondition.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"

#include <algorithm>

namespace Vellgate::Economy::Conditions {

ConditionWatcher::~ConditionWatcher() { StopWatching(); }

void ConditionWatcher::Watch(const std::shared_ptr<ICondition>& condition, const ConditionChangedHandler& handler) {
    if (!condition || !handler) return;
    // The key is the raw address. The state also holds the shared pointer, so the address cannot
    // pass to another condition while the entry exists.
    auto found = _conditions.find(condition.get());
    if (found != _conditions.end()) {
        // Runs before the new handler is added, so only the earlier handlers hear of a change that
        // came before this call.
        Check(found->second);
    } else {
        // The current value becomes the baseline; the new handler is not called with it.
        found = _conditions.try_emplace(condition.get(), ConditionState{condition, condition->isFulfilled(), {}}).first;
    }
    auto& handlers = found->second.handlers;
    // A handler is listed once however often it is passed, so a single Unwatch removes it.
    if (std::find(handlers.begin(), handlers.end(), handler) == handlers.end()) handlers.push_back(handler);
    if (!_watching) {
        _watching = true;
        _watchingRoutine = Core::App::RoutineUtil::StartRoutine(WatchingRoutine());
    }
}

void ConditionWatcher::Unwatch(const std::shared_ptr<ICondition>& condition, const ConditionChangedHandler& handler) {
    if (!condition) return;
    auto found = _conditions.find(condition.get());
    if (found == _conditions.end()) return;
    auto& handlers = found->second.handlers;
    const auto it = std::find(handlers.begin(), handlers.end(), handler);
    if (it == handlers.end()) return;
    handlers.erase(it);
    if (!_watching) return;
    for (const auto& [key, state] : _conditions)
        if (!state.handlers.empty()) return;
    StopWatching();
}

void ConditionWatcher::Check(ConditionState& state) {
    const bool value = state.condition->isFulfilled();
    if (value == state.wasFulfilled) return;
    // Stored before the handlers run, so a nested check during a callback compares with the new
    // value.
    state.wasFulfilled = value;
    // A copy, so a handler that unwatches another handler of this condition
    // does not pull the list from under the loop.
    const std::vector<ConditionChangedHandler> handlers = state.handlers;
    for (const auto& handler : handlers)
        (*handler)(value);
}

Engine::Routine ConditionWatcher::WatchingRoutine() {
    // Held in the coroutine's own frame, so the loop can tell that the watcher is gone before it
    // touches _conditions.
    const std::weak_ptr<bool> alive = _alive;
    // Nothing is checked until the routine is resumed after this first yield.
    co_yield nullptr;
    while (!alive.expired()) {
        for (auto& [key, state] : _conditions)
            if (!state.handlers.empty()) Check(state);
        co_yield nullptr;
    }
}

void ConditionWatcher::StopWatching() {
    if (!_watching) return;
    _watching = false;
    Core::App::RoutineUtil::StopRoutine(_watchingRoutine);
    _watchingRoutine = {};
}

void ConditionWatcher::Reflect(Engine::TypeBuilder<ConditionWatcher>& t) {
    t.Name("ConditionWatcher").Implements<IConditionWatcher>().Constructor<>();
}

} // namespace Vellgate::Economy::Conditions
