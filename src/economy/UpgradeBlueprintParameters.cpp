/*
 * Decides whether upgrade blueprints may still drop, by comparing what the remaining upgrades cost
 * in this kind with what the wallet holds. NeededAmount adds up the demand from powerup tiers and
 * hideout rooms, and allowedToPayout sets that sum between a workshop check and an onboarding or
 * unlock check. All blueprint kinds share one set of services, which InitializeType has to fill
 * first. The demand is recomputed on each call, so purchases and room upgrades take effect at
 * once.
 */
#include "economy/UpgradeBlueprintParameters.h"

#include "core/injection/LazyService.h"
#include "economy/PowerupUnlockLootParameters.h"
#include "economy/PurchaseHandler.h"
#include "economy/Wallet.h"
#include "economy/records/CurrencyItem.h"
#include "economy/records/IUnlockService.h"
#include "economy/records/Purchaseable.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/HideoutRoom.h"
#include "hideout/RoomStore.h"
#include "hideout/WorkshopRoom.h"
#include "hideout/upgrades/UpgradeHandler.h"
#include "hideout/upgrades/UpgradeTier.h"
#include "onboarding/OnboardingSaveKey.h"

#include <algorithm>

namespace Vellgate::Economy {

namespace {
// Filled by position in InitializeType, with the workshop pointer last.
struct Services {
    Core::Injection::LazyService<Wallet> wallet;
    Core::Injection::LazyService<PurchaseHandler> purchases;
    Core::Injection::LazyService<Hideout::Upgrades::UpgradeHandler> upgrades;
    Core::Injection::LazyService<Hideout::RoomStore> rooms;
    Core::Injection::LazyService<IUnlockService> unlocks;
    // Found once and kept, as the rooms live as long as the application.
    const Hideout::WorkshopRoom* workshop = nullptr;
};
Services& BlueprintServices() {
    static Services services;
    return services;
}

// Kinds are compared by address, so two separate objects with equal contents are different
// currencies here.
bool PricedIn(const std::vector<CurrencyItem>& price, const CurrencyParameters* kind) {
    return std::any_of(price.begin(), price.end(), [kind](const CurrencyItem& item) { return item.type() == kind; });
}

// A price may list the same kind more than once, and the entries add up: 3 and 2 of this kind
// beside 100 of another give 5.
int CountIn(const std::vector<CurrencyItem>& price, const CurrencyParameters* kind) {
    int count = 0;
    for (const CurrencyItem& item : price)
        if (item.type() == kind) count += item.count();
    return count;
}
} // namespace

int UpgradeBlueprintParameters::NeededAmount() const {
    auto& services = BlueprintServices();
    int needed = 0;
    const PurchaseHandler& purchases =
        services.purchases.Get("UpgradeBlueprintParameters has no purchase handler yet.");
    for (const auto& upgrade :
         services.upgrades.Get("UpgradeBlueprintParameters has no upgrade handler yet.").GetAllUpgrades()) {
        const Hideout::Upgrades::UpgradeTier* current = upgrade->currentTier();
        // The current tier decides whether the whole upgrade belongs to this kind. An upgrade
        // without a current tier, or with one priced in other currencies, adds nothing.
        if (!current || !PricedIn(current->price(), this)) continue;
        // Walks all tiers, not just the next one. With tiers costing 5, 10 and 20 and the first
        // one owned, this adds 30.
        for (const Hideout::Upgrades::UpgradeTier* tier : upgrade->tiers())
            if (!purchases.IsOwned(*tier)) needed += CountIn(tier->price(), this);
    }
    // For rooms, the upgrade at the highest level decides whether the room belongs to this kind. A
    // room at level 2 of 4, whose upgrades at levels 2, 3 and 4 cost 3, 4 and 5, adds 12.
    for (const auto& room : services.rooms.Get("UpgradeBlueprintParameters has no room store yet.").allRooms()) {
        const Hideout::IHideoutUpgrade* last = room->GetUpgrade(room->maxLevel());
        if (!last || !PricedIn(last->currencyUpgradeRequirement().price(), this)) continue;
        // Needed because the loop below starts at the current level: a finished room would
        // otherwise still add the cost of its last upgrade.
        if (room->currentLevel() == room->maxLevel()) continue;
        // The current level's own upgrade is counted too, as the rule has
        // always counted it.
        for (int level = room->currentLevel(); level <= room->maxLevel(); ++level)
            if (const Hideout::IHideoutUpgrade* upgrade = room->GetUpgrade(level))
                needed += CountIn(upgrade->currencyUpgradeRequirement().price(), this);
    }
    return needed;
}

bool UpgradeBlueprintParameters::allowedToPayout() const {
    if (!_lootParameters) throw Engine::ArgumentNullError("_lootParameters");
    auto& services = BlueprintServices();
    // Only rewards that unlock a powerup depend on the workshop; other kinds skip this block and
    // never look for the room.
    if (dynamic_cast<const PowerupUnlockLootParametersBase*>(_lootParameters)) {
        // The cast inside the condition yields null for other rooms, and the search stops at the
        // first match. If none is found the pointer stays null, the kind is not payable, and the
        // next call searches again.
        if (!services.workshop) {
            for (const auto& room : services.rooms.Get("UpgradeBlueprintParameters has no room store yet.").allRooms())
                if ((services.workshop = dynamic_cast<const Hideout::WorkshopRoom*>(room.get()))) break;
        }
        const IUnlockService& unlocks = services.unlocks.Get("UpgradeBlueprintParameters has no unlock service yet.");
        if (!services.workshop || !unlocks.IsUnlocked(*services.workshop)) return false;
    }
    // The wallet takes a non-const kind, hence the cast in this const method.
    const int have = services.wallet.Get("UpgradeBlueprintParameters has no wallet yet.")
                         .GetCurrencyAmount(const_cast<UpgradeBlueprintParameters&>(*this));
    // Equal amounts already refuse: holding 12 with 12 needed pays nothing, holding 11 goes on to
    // the next check. When nothing is left to buy the need is 0, so an empty wallet is refused
    // too.
    if (have >= NeededAmount()) return false;
    // A configured onboarding step decides alone; the unlock state of _lootParameters is then not
    // asked.
    if (_requiredOnboarding) return _requiredOnboarding->completed();
    return _lootParameters->IsUnlocked();
}

void UpgradeBlueprintParameters::InitializeType(Engine::Provider<Wallet> wallet,
                                                Engine::Provider<PurchaseHandler> purchases,
                                                Engine::Provider<Hideout::Upgrades::UpgradeHandler> upgrades,
                                                Engine::Provider<Hideout::RoomStore> rooms,
                                                Engine::Provider<IUnlockService> unlocks) {
    // The final null forgets the workshop found earlier, so that it is searched for again among
    // the rooms of the new store.
    BlueprintServices() = {{std::move(wallet), nullptr},   {std::move(purchases), nullptr},
                           {std::move(upgrades), nullptr}, {std::move(rooms), nullptr},
                           {std::move(unlocks), nullptr},  nullptr};
}

void UpgradeBlueprintParameters::ResetTypeForTests() { BlueprintServices() = {}; }

void UpgradeBlueprintParameters::Reflect(Engine::TypeBuilder<UpgradeBlueprintParameters>& t) {
    t.Name("UpgradeBlueprintParameters")
        .Base<BlueprintParameters>()
        .Implements<IConditionalLoot>()
        .Field("_requiredOnboarding", &UpgradeBlueprintParameters::_requiredOnboarding)
        .Field("_lootParameters", &UpgradeBlueprintParameters::_lootParameters)
        .Method("InitializeType", &UpgradeBlueprintParameters::InitializeType);
}

} // namespace Vellgate::Economy
