/*
 * Holds callables until they are replayed first in, first out, thrown away, or pushed out by newer
 * ones. The deque pointer stays non-null until Flush ends. Once _hasFlushed is set, Enqueue and
 * Flush throw, while Discard returns quietly.
 */
#include "analytics/AnalyticsQueue.h"

#include "core/logging/Log.h"
#include "engine/base/Errors.h"

#include <fmt/format.h>

namespace Vellgate::Analytics {

AnalyticsQueue::AnalyticsQueue(std::string name, std::size_t capacity)
    : _name(std::move(name)), _capacity(capacity), _log(Core::Logging::Log::Create("AnalyticsQueue", _name)),
      _queue(std::make_unique<std::deque<Action>>()) {}

AnalyticsQueue::~AnalyticsQueue() = default;

void AnalyticsQueue::Enqueue(Action action) {
    if (_hasFlushed) throw Engine::InvalidOperationError("Attempting to enqueue action after queue was flushed.");
    if (_discarding) return;
    if (_queue->size() >= _capacity) {
        _queue->pop_front();
        // Counts before testing, so drops 1, 101 and 201 warn and those between stay silent.
        if (++_dropped % DropsPerWarning == 1)
            _log->Warning(
                fmt::format("The queue holds {0} actions: dropped the oldest ({1} so far).", _capacity, _dropped));
    }
    _queue->push_back(std::move(action));
}

void AnalyticsQueue::Flush() {
    if (_hasFlushed) throw Engine::InvalidOperationError("Queue has already been flushed.");
    while (!_queue->empty()) {
        // Moved out and popped before it runs: the action may call Enqueue, which at capacity pops
        // the front.
        Action action = std::move(_queue->front());
        _queue->pop_front();
        try {
            action();
        } catch (...) {
            _log->Error("A held send failed: " + Engine::DescribeException(std::current_exception()));
        }
    }
    _queue.reset();
    // Set after the loop, since an Enqueue from a replayed action would otherwise throw.
    _hasFlushed = true;
}

void AnalyticsQueue::Discard() {
    if (_hasFlushed) return;
    _discarding = true;
    std::deque<Action>().swap(*_queue);
}

} // namespace Vellgate::Analytics
