#pragma once
// The receipt of one event subscription. Destroying it (or calling
// Unsubscribe) detaches the handler; that is safe from any thread and while
// the event is being published: a handler detached mid-publish is not called
// again, not even later in the same publish. A subscription outliving its
// event does nothing when it ends.

#include <atomic>
#include <memory>

namespace Engine {

namespace Detail {
struct EventEntryBase {
    virtual ~EventEntryBase() = default;
    std::atomic<bool> active{true};
};
struct EventCoreBase {
    virtual ~EventCoreBase() = default;
    virtual void Remove(const EventEntryBase* entry) = 0;
};
} // namespace Detail

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Detail::EventCoreBase> core, std::shared_ptr<Detail::EventEntryBase> entry);
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Unsubscribe(); }

    void Unsubscribe();
    bool active() const;

private:
    std::weak_ptr<Detail::EventCoreBase> _core;
    std::shared_ptr<Detail::EventEntryBase> _entry;
};

} // namespace Engine
