/*
 * Changes the currencies, owned items and badges held in _data and publishes an event after an
 * owned item changes. The map is updated before Publish, so handlers see the new count. One hook,
 * shared by all inventories, lets the debug reset call out to the upgrade feature.
 */
#include "persistence/save/Inventory.h"

#include <utility>
#include <vector>

namespace Vellgate::Persistence::Save {

namespace {

// Empty until InitializeType fills it, and built on first use.
std::function<void()>& UnlockFirstUpgradeLevels() {
    static std::function<void()> hook;
    return hook;
}

} // namespace

void Inventory::SetIsNew(std::string_view id, bool value) {
    if (value) _data->newItems.insert(std::string(id));
    else _data->newItems.erase(std::string(id));
}

// An unknown currency reads as 0 and gains no entry.
int Inventory::GetCurrencyCount(std::string_view currencyId) const {
    auto it = _data->currencies.find(std::string(currencyId));
    return it == _data->currencies.end() ? 0 : it->second;
}

int Inventory::GetItemCount(std::string_view id) const {
    auto it = _data->ownedItems.find(std::string(id));
    return it == _data->ownedItems.end() ? 0 : it->second;
}

void Inventory::AddItem(std::string_view id, int amount) {
    const std::string key(id);
    auto it = _data->ownedItems.find(key);
    if (it == _data->ownedItems.end()) _data->ownedItems.insert_or_assign(key, amount);
    else it->second += amount;
    _onAddedOwnedItem.Publish(key);
}

void Inventory::RemoveItem(std::string_view id, int amount) {
    const std::string key(id);
    auto it = _data->ownedItems.find(key);
    if (it == _data->ownedItems.end()) return;
    // With 5 owned, removing 2 stores 3; removing 7 gives -2, so the entry is erased.
    const int count = it->second - amount;
    if (count < 1) _data->ownedItems.erase(key);
    else it->second = count;
    _onRemovedOwnedItem.Publish(key);
}

void Inventory::RemoveItem(std::string_view id) {
    const std::string key(id);
    if (_data->ownedItems.erase(key) != 0) _onRemovedOwnedItem.Publish(key);
}

void Inventory::Debug_RemoveAllItems() {
    // The ids are copied first because RemoveItem erases from the map this loop would otherwise be
    // walking.
    std::vector<std::string> ids;
    for (const auto& [id, count] : _data->ownedItems)
        ids.push_back(id);
    for (const std::string& id : ids)
        RemoveItem(id);
    if (const auto& hook = UnlockFirstUpgradeLevels()) hook();
}

void Inventory::InitializeType(std::function<void()> unlockFirstUpgradeLevels) {
    UnlockFirstUpgradeLevels() = std::move(unlockFirstUpgradeLevels);
}

void Inventory::ResetTypeForTests() { UnlockFirstUpgradeLevels() = nullptr; }

} // namespace Vellgate::Persistence::Save
