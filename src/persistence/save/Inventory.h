#pragma once
// Currencies, owned items and new-item badges (the badges also as the
// lower modules set them, INewItemFlags; the owned items also as the
// workshop's upgrades read them, IUpgradeInventory). Raises onAddedOwnedItem
// after every AddItem and onRemovedOwnedItem after a RemoveItem that found
// the item (with the item id), on the caller's thread.
//
// Debug_RemoveAllItems also asks the upgrade feature to grant the first
// upgrade levels again, through the hook installed with InitializeType.

#include "economy/records/INewItemFlags.h"
#include "engine/base/Event.h"
#include "hideout/upgrades/IUpgradeInventory.h"
#include "persistence/ChangeableData.h"
#include "persistence/save/InventoryData.h"

#include <functional>
#include <string>
#include <string_view>

namespace Vellgate::Persistence::Save {

class Inventory final : public ChangeableData<InventoryData>,
                        public Economy::INewItemFlags,
                        public Hideout::Upgrades::IUpgradeInventory {
public:
    Engine::EventView<const std::string&> onAddedOwnedItem() override { return _onAddedOwnedItem.view(); }
    Engine::EventView<const std::string&> onRemovedOwnedItem() override { return _onRemovedOwnedItem.view(); }

    int shieldCharges() const { return _data->shieldCharges; }
    void setShieldCharges(int value) { _data->shieldCharges = value; }

    bool IsNew(std::string_view id) const override { return _data->newItems.contains(std::string(id)); }
    void SetIsNew(std::string_view id, bool value) override;

    // currencyId: the currency's stored identifier.
    int GetCurrencyCount(std::string_view currencyId) const;
    void SetCurrencyCount(std::string_view currencyId, int value) {
        _data->currencies[std::string(currencyId)] = value;
    }
    bool RemoveCurrency(std::string_view currencyId) { return _data->currencies.erase(std::string(currencyId)) != 0; }

    bool HasItem(std::string_view id) const override { return GetItemCount(id) > 0; }
    int GetItemCount(std::string_view id) const;
    // The live (id, count) entries.
    const Engine::OrderedMap<std::string, int>& GetOwnedItemsEnumerator() const { return _data->ownedItems; }
    void AddItem(std::string_view id, int amount) override;
    // Count minus amount; the entry goes when it falls below 1.
    void RemoveItem(std::string_view id, int amount);
    void RemoveItem(std::string_view id);
    void Debug_RemoveAllItems();

    static void InitializeType(std::function<void()> unlockFirstUpgradeLevels);
    static void ResetTypeForTests();

private:
    Engine::Event<const std::string&> _onAddedOwnedItem;
    Engine::Event<const std::string&> _onRemovedOwnedItem;
};

} // namespace Vellgate::Persistence::Save
