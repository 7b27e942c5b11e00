/*
 * Ends a subscription by lowering the entry's flag and having the event core drop the entry; the
 * core is held weakly, so a receipt does not keep its event alive.
 */
#include "engine/base/Subscription.h"

namespace Engine {

Subscription::Subscription(std::weak_ptr<Detail::EventCoreBase> core, std::shared_ptr<Detail::EventEntryBase> entry)
    : _core(std::move(core)), _entry(std::move(entry)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Detaches the handler held so far, which would otherwise stay attached with no receipt
        // left to end it.
        Unsubscribe();
        _core = std::move(other._core);
        _entry = std::move(other._entry);
    }
    return *this;
}

void Subscription::Unsubscribe() {
    if (!_entry) return;
    // The flag falls before the removal, so whoever still holds the entry can see that it has
    // ended.
    _entry->active.store(false);
    if (auto core = _core.lock()) core->Remove(_entry.get());
    // With the entry gone, a second call returns at the top, as does the destructor after an
    // explicit call.
    _entry.reset();
    _core.reset();
}

bool Subscription::active() const { return _entry && _entry->active.load() && !_core.expired(); }

} // namespace Engine
