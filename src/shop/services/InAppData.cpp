/*
 * Builds the product lookup from the asset's own items and answers the catalogue's questions from
 * it. The product lists are filters over that one map, and they return pointers into the asset,
 * not copies. The save game belongs to the type, not to one asset: InitializeType sets its
 * provider and IsProductAvailable fetches it when needed. CheckLoaded is registered as the load
 * check and walks the items directly, without building the lookup.
 */
#include "shop/services/InAppData.h"

#include "core/injection/LazyService.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/KeyParameters.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/InAppSave.h"

#include <string>

namespace Vellgate::Shop::Services {

namespace {
// A function-local static is constructed on the first call, so it does not depend on the
// initialisation order of other files. All InAppData objects share it.
Core::Injection::LazyService<Persistence::Save::ISaveGame>& SaveGameService() {
    static Core::Injection::LazyService<Persistence::Save::ISaveGame> saveGame;
    return saveGame;
}

// Reads the first reward without a test, so the caller must have checked validLoot() first. A
// reward without parameters, or one that is not a currency, gives false.
bool PaysKeys(const InAppItem& item) {
    const auto* currency = dynamic_cast<const Economy::CurrencyLootParameters*>(item.loot.front().parameters());
    return currency && dynamic_cast<const Economy::KeyParameters*>(currency->currencyType());
}

template <class Keep>
std::vector<InAppItem*> Select(const Engine::OrderedMap<std::string, InAppItem*>& items, Keep keep) {
    std::vector<InAppItem*> kept;
    for (const auto& [id, item] : items)
        if (keep(*item)) kept.push_back(item);
    return kept;
}
} // namespace

const Engine::OrderedMap<std::string, InAppItem*>& InAppData::allInAppItems() {
    // Once built, the map is not refreshed. Adding to inAppItems later would not show up here and
    // could move the items its pointers refer to; a changed productId would still be found under
    // the old one.
    if (_allInAppItems.items) return *_allInAppItems.items;
    Engine::OrderedMap<std::string, InAppItem*> items;
    auto add = [&items](InAppItem& item) {
        // An insert that meets an existing key reports false and the build stops. Empty ids count
        // as equal too, so two items without a product id also collide.
        if (!items.try_emplace(item.productId, &item).second)
            throw Engine::ArgumentError("An item with the same key has already been added.", "key");
    };
    add(welcomePackInAppItem);
    add(seasonPassInAppItem);
    add(piggyBankInAppItem);
    for (InAppItem& item : inAppItems)
        add(item);
    // Kept only after every add has succeeded, so a half-filled map is never cached.
    _allInAppItems.items = std::move(items);
    return *_allInAppItems.items;
}

bool InAppData::TryGetInAppItem(std::string_view productId, InAppItem*& item) {
    const auto& items = allInAppItems();
    auto it = items.find(std::string(productId));
    if (it == items.end()) return false;
    item = it->second;
    return true;
}

bool InAppData::IsProductAvailable(const InAppItem& item) const {
    if (!item.validLoot()) return false;
    if (!item.onlyPurchasableOnce) return true;
    // Reached only for a once-only item with loot, so other products can be queried before a save
    // game exists.
    auto& save = SaveGameService().Get("InAppData has no save game yet.");
    return !save.inApp().DoesProductExistInHistory(item.productId);
}

std::vector<InAppItem*> InAppData::GetAllProducts() {
    return Select(allInAppItems(), [](const InAppItem& item) { return item.validLoot(); });
}

std::vector<InAppItem*> InAppData::GetAvailableProducts() {
    return Select(allInAppItems(), [this](const InAppItem& item) { return IsProductAvailable(item); });
}

std::vector<InAppItem*> InAppData::GetAllConsumableKeyCurrencyItems() {
    return Select(allInAppItems(), [](const InAppItem& item) {
        // The order matters: validLoot() guards the read of the first reward in PaysKeys. A
        // consumable with one key reward is kept; with a second reward it counts as a bundle and
        // is left out.
        return item.validLoot() && item.isConsumable && !item.bundle() && !item.onlyPurchasableOnce && PaysKeys(item);
    });
}

void InAppData::CheckLoaded(const InAppData& data) {
    auto check = [](const InAppItem& item) {
        // An item with no rewards passes this loop. It may be loaded, but validLoot() then keeps
        // it out of the product lists.
        for (std::size_t i = 0; i < item.loot.size(); ++i) {
            const Economy::Loot& loot = item.loot[i];
            if (!loot.parameters() || loot.baseAmount() < 1)
                throw Engine::InvalidDataError(item.productId + ": loot " + std::to_string(i) +
                                               " must name a kind and an amount of at least 1");
        }
        if (item.validLoot() && !item.isConsumable && !item.onlyPurchasableOnce)
            throw Engine::InvalidDataError(item.productId + ": a non-consumable product must be onlyPurchasableOnce");
    };
    // Duplicate product ids are not tested here; they surface at the first read of allInAppItems.
    check(data.welcomePackInAppItem);
    check(data.seasonPassInAppItem);
    check(data.piggyBankInAppItem);
    for (const InAppItem& item : data.inAppItems)
        check(item);
}

void InAppData::InitializeType(Engine::Provider<Persistence::Save::ISaveGame> saveGame) {
    SaveGameService() = {std::move(saveGame), nullptr};
}

void InAppData::ResetTypeForTests() { SaveGameService() = {}; }

void InAppData::Reflect(Engine::TypeBuilder<InAppData>& t) {
    t.Name("InAppData")
        .Field("inAppItems", &InAppData::inAppItems)
        .Field("welcomePackInAppItem", &InAppData::welcomePackInAppItem)
        .Field("seasonPassInAppItem", &InAppData::seasonPassInAppItem)
        .Field("piggyBankInAppItem", &InAppData::piggyBankInAppItem)
        .Method("InitializeType", &InAppData::InitializeType)
        .LoadCheck(&InAppData::CheckLoaded);
}

} // namespace Vellgate::Shop::Services
