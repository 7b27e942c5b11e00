#pragma once
// The real-money catalogue (designer data asset, bound once as a constant):
// the ordinary products and the three special ones. Every lookup goes
// through allInAppItems, built on its first read and kept: the welcome
// pack, the season pass, the piggy bank, then the list in order; its values
// enumerate in that order, and so do the product sequences below, which
// are evaluated afresh at every call.
//
// A once-only product is available exactly while the save's purchase
// history holds no transaction of it; the history is never pruned, so it
// stays unavailable after the first one (a restored one too). The save
// game comes from the provider InitializeType hands over, on first use.
//
// Fails: building the lookup over two items with one product id is
// ArgumentError "An item with the same key has already been added."
// (nothing is kept, so every read fails the same way). IsProductAvailable
// of a once-only item before a save game is given is InvalidOperationError.
// Loading (CheckLoaded) refuses, with InvalidDataError naming the product, a
// reward without a kind or with an amount below 1, and a product registered
// with the store as non-consumable that is not onlyPurchasableOnce (the
// store would hand it back on every restore).

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Provider.h"
#include "shop/services/InAppItem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Shop::Services {

class InAppData {
public:
    // Stored fields, in their stored order.
    std::vector<InAppItem> inAppItems;
    InAppItem welcomePackInAppItem;
    InAppItem seasonPassInAppItem;
    InAppItem piggyBankInAppItem;

    const Engine::OrderedMap<std::string, InAppItem*>& allInAppItems();
    // The item of that product id; false (and item untouched) when the id is not in the catalogue.
    bool TryGetInAppItem(std::string_view productId, InAppItem*& item);
    bool IsProductAvailable(const InAppItem& item) const;
    // Every item with valid loot: the products registered with the store.
    std::vector<InAppItem*> GetAllProducts();
    std::vector<InAppItem*> GetAvailableProducts();
    // The plain key packs: valid loot, consumable, no bundle, not once-only,
    // and the first reward pays the key currency.
    std::vector<InAppItem*> GetAllConsumableKeyCurrencyItems();

    static void CheckLoaded(const InAppData& data);
    static void InitializeType(Engine::Provider<Persistence::Save::ISaveGame> saveGame);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<InAppData>& t);

private:
    // Points into this asset's items, so a copy starts without one.
    struct Lookup {
        Lookup() = default;
        Lookup(const Lookup&) {}
        Lookup& operator=(const Lookup&) {
            items.reset();
            return *this;
        }
        std::optional<Engine::OrderedMap<std::string, InAppItem*>> items;
    };
    Lookup _allInAppItems;
};

} // namespace Vellgate::Shop::Services
