/*
 * Tracks spawned pickups by pool handle instead of raw pointer. Add finds the pickup's class and
 * stores a matching handle; Resolve turns it back into an object, or null once stale, and the
 * queries and DespawnAll go through it. Stale entries stay in the list until DespawnAll, so
 * count() can be lower than the number of entries.
 */
#include "interactables/ObjectContainer.h"

namespace Vellgate::Interactables {

namespace {
// On a wrong class or a missing pool the handle is untouched and false lets the caller try the
// next class.
template <class T, class Handle>
bool Assign(InteractableObjectBase* object, Handle& handle) {
    auto* typed = dynamic_cast<T*>(object);
    if (!typed || !T::pool()) return false;
    handle = T::pool()->HandleOf(typed);
    return true;
}
} // namespace

void ObjectContainer::Add(InteractableObjectBase* object, int index) {
    if (!object) return;
    Entry entry;
    entry.index = index;
    // FiveCoinPickup before CoinPickup: a five-coin is a coin of its own class.
    const bool known = Assign<FiveCoinPickup>(object, entry.handle) || Assign<CoinPickup>(object, entry.handle) ||
                       Assign<TokenPickupRed>(object, entry.handle) || Assign<TokenPickupGreen>(object, entry.handle) ||
                       Assign<TokenPickupBlue>(object, entry.handle) ||
                       Assign<TokenPickupYellow>(object, entry.handle) ||
                       Assign<TokenPickupPurple>(object, entry.handle) || Assign<CoinPickupBag>(object, entry.handle) ||
                       Assign<HammerPickup>(object, entry.handle) || Assign<SpeedBoostPickup>(object, entry.handle) ||
                       Assign<HackBallPickup>(object, entry.handle);
    // An unmatched entry still holds monostate and is dropped.
    if (known) _entries.push_back(entry);
}

InteractableObjectBase* ObjectContainer::Resolve(const Entry& entry) {
    return std::visit(
        [](const auto& handle) -> InteractableObjectBase* {
            if constexpr (std::is_same_v<std::decay_t<decltype(handle)>, std::monostate>) return nullptr;
            else return handle.get();
        },
        entry.handle);
}

void ObjectContainer::Place(InteractableObjectBase* object, int index, bool active) {
    if (!object) return;
    Add(object, index);
    // Applies even when Add did not record the pickup.
    object->setActive(active);
}

bool ObjectContainer::IsAnyActive() const {
    bool any = false;
    // Hidden pickups still count as live: with three out and all hidden, count() is 3 and this is
    // false.
    ForEach([&](int, InteractableObjectBase* object) { any = any || object->active(); });
    return any;
}

int ObjectContainer::count() const {
    int live = 0;
    for (const auto& entry : _entries)
        if (Resolve(entry)) ++live;
    return live;
}

void ObjectContainer::DespawnAll() {
    // Stale entries resolve to null, which spares pickups since reused elsewhere. Despawn must not
    // add entries here, as that could invalidate the loop.
    for (const auto& entry : _entries)
        if (InteractableObjectBase* object = Resolve(entry)) object->Despawn();
    _entries.clear();
}

} // namespace Vellgate::Interactables
