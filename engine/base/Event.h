#pragma once
// A multicast event owned by the object that raises it. Handlers run in the
// order they subscribed, on the publishing thread. Subscribing and
// unsubscribing are thread-safe and may happen during a publish: a publish
// works on the handler list as it was when it began, skipping handlers that
// have since been detached. Publishing copies no handler and allocates
// nothing. An exception thrown by a handler leaves Publish; later handlers
// miss that publish.

#include "engine/base/Subscription.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

template <class... Args>
class EventView;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _core(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>();
        entry->handler = std::move(handler);
        {
            std::lock_guard lock(_core->mutex);
            auto next = std::make_shared<List>(*_core->list);
            next->push_back(entry);
            _core->list = std::move(next);
        }
        return Subscription(_core, entry);
    }

    template <class... A>
    void Publish(A&&... args) const {
        std::shared_ptr<const List> list;
        {
            std::lock_guard lock(_core->mutex);
            list = _core->list;
        }
        for (const auto& entry : *list) {
            if (entry->active.load(std::memory_order_acquire)) entry->handler(args...);
        }
    }

    bool hasSubscribers() const {
        std::lock_guard lock(_core->mutex);
        return !_core->list->empty();
    }

    EventView<Args...> view() { return EventView<Args...>(*this); }

private:
    struct Entry : Detail::EventEntryBase {
        Handler handler;
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    struct Core : Detail::EventCoreBase {
        mutable std::mutex mutex;
        std::shared_ptr<const List> list = std::make_shared<List>();
        void Remove(const Detail::EventEntryBase* entry) override {
            std::lock_guard lock(mutex);
            auto next = std::make_shared<List>();
            next->reserve(list->size());
            for (const auto& e : *list)
                if (e.get() != entry) next->push_back(e);
            list = std::move(next);
        }
    };
    std::shared_ptr<Core> _core;
};

// What others see of an Event: they may subscribe, not publish.
template <class... Args>
class EventView {
public:
    explicit EventView(Event<Args...>& event) : _event(&event) {}
    [[nodiscard]] Subscription Subscribe(typename Event<Args...>::Handler handler) const {
        return _event->Subscribe(std::move(handler));
    }

private:
    Event<Args...>* _event;
};

} // namespace Engine
