#pragma once
// One provider's queue of held sends: actions enqueued while the provider
// has not started, replayed once, in order, when it starts (Flush); from
// then on the facade sends at once and the queue's storage is gone.
//
// Bounded: a queue holds at most `capacity` actions; one more drops the
// oldest, with one warning per 100 dropped. Discard turns a queue whose
// provider will not start in this process into a sink: what it holds is
// freed and later actions are dropped.
//
// Flush runs every held action, and any action enqueued while it runs (an
// event logged from inside a replayed one), before it returns; an action
// that throws is logged and the rest still run.
//
// Fails: Enqueue after Flush throws InvalidOperationError "Attempting to
// enqueue action after queue was flushed."; a second Flush throws
// InvalidOperationError "Queue has already been flushed.". Main thread only.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Analytics {

class AnalyticsQueue {
public:
    using Action = std::function<void()>;
    static constexpr std::size_t DefaultCapacity = 1000;
    static constexpr std::size_t DropsPerWarning = 100;

    explicit AnalyticsQueue(std::string name, std::size_t capacity = DefaultCapacity);
    ~AnalyticsQueue();
    AnalyticsQueue(const AnalyticsQueue&) = delete;
    AnalyticsQueue& operator=(const AnalyticsQueue&) = delete;

    void Enqueue(Action action);
    void Flush();
    void Discard();

    bool hasFlushed() const { return _hasFlushed; }
    bool isDiscarding() const { return _discarding; }
    std::size_t count() const { return _queue ? _queue->size() : 0; }
    std::size_t dropped() const { return _dropped; }
    const std::string& name() const { return _name; }

private:
    std::string _name;
    std::size_t _capacity;
    std::shared_ptr<Core::Logging::Log> _log;
    std::unique_ptr<std::deque<Action>> _queue;
    std::size_t _dropped = 0;
    bool _hasFlushed = false;
    bool _discarding = false;
};

} // namespace Vellgate::Analytics
