/*
 * Turns a vault's stored numbers into rolls on its loot table. A roll first fetches the table,
 * then works out the budget from the crew's current bonus, and passes both the budget and a roll
 * count to the table. The bonus-effect service sits in one static holder shared by all vaults, so
 * InitializeType has to run before a roll for bonuses to count. Paying the loot out is left to the
 * caller.
 */
#include "hideout/vaults/VaultParameters.h"

#include "core/injection/LazyService.h"
#include "core/util/HRandom.h"
#include "crew/IBonusEffectService.h"
#include "crew/VaultRewardBonusEffect.h"
#include "economy/BudgetedLootTable.h"
#include "economy/VaultInRunLootParameters.h"
#include "economy/VaultLootParameters.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

#include <cmath>

namespace Vellgate::Hideout::Vaults {

namespace {
// Built at first use, so it does not depend on the order in which statics of other files are set
// up.
Core::Injection::LazyService<Crew::IBonusEffectService>& BonusEffects() {
    static Core::Injection::LazyService<Crew::IBonusEffectService> service;
    return service;
}
} // namespace

// The upper bound passed on is exclusive, hence the added 1: a range of 2 to 4 asks for 2 up to 5
// and can give 2, 3 or 4.
int VaultParameters::rollCount() const { return Core::Util::HRandom::Range(_rollCountMin, _rollCountMax + 1); }

// With a budget of 10, a bonus of 0.25 gives 12.5 and so 12, while 0.75 gives 17.5 and so 18.
int VaultParameters::RollBudget() const {
    Crew::IBonusEffectService* effects = BonusEffects().TryGet();
    const float bonus = effects ? effects->GetAccumulativeEffect<Crew::VaultRewardBonusEffect, float>() : 0.0f;
    const float budget = (bonus + 1.0f) * static_cast<float>(_budget);
    return static_cast<int>(std::nearbyint(budget)); // the default rounding: halves to even
}

Economy::BudgetedLootTable& VaultParameters::table() const {
    if (!_lootTable) throw Engine::InvalidDataError("Vault (" + Upgrades::ToString(_type) + ") has no loot table.");
    return *_lootTable;
}

std::vector<Economy::Loot> VaultParameters::RollLoot() const {
    // Fetched first, so a missing table raises before a roll count is drawn.
    Economy::BudgetedLootTable& loot = table();
    const int budget = RollBudget();
    return loot.Roll(budget, rollCount());
}

Economy::Loot VaultParameters::RollSingleLoot() const {
    std::vector<Economy::Loot> rolled = table().Roll(RollBudget(), 1);
    if (rolled.empty())
        throw Engine::InvalidDataError("Vault (" + Upgrades::ToString(_type) + ") rolled no loot from its table.");
    return rolled.front();
}

// The plain fields are written before the table is fetched, so they already hold the new values if
// the missing table raises. The returned reference is to this vault's own table, not a copy.
Economy::BudgetedLootTable& VaultParameters::ImportData(int minRoll, int maxRoll, int packets, int budget,
                                                        VaultPriceType priceType, Economy::CurrencyItem price,
                                                        std::vector<Economy::BudgetedLootTableEntry> lootEntries) {
    _rollCountMin = minRoll;
    _rollCountMax = maxRoll;
    _packetsToOpen = packets;
    _budget = budget;
    _purchasePriceType = priceType;
    _purchasePrice = price;
    return table().ImportLootEntries(std::move(lootEntries));
}

void VaultParameters::InitializeType(Engine::Provider<Crew::IBonusEffectService> bonusEffectServiceProvider) {
    // Replaces the shared holder as a whole, which affects existing vaults as well as later ones.
    BonusEffects() = {std::move(bonusEffectServiceProvider), nullptr};
}

// Leaves the holder without a provider, so one test's service does not reach the next.
void VaultParameters::ResetTypeForTests() { BonusEffects() = {}; }

void VaultParameters::Reflect(Engine::TypeBuilder<VaultParameters>& t) {
    t.Name("VaultParameters")
        .Field("_type", &VaultParameters::_type)
        .Field("_inRunlootVault", &VaultParameters::_inRunlootVault)
        .Field("_lootVault", &VaultParameters::_lootVault)
        .Field("_lootTable", &VaultParameters::_lootTable)
        .Field("_rollCountMin", &VaultParameters::_rollCountMin)
        .Field("_rollCountMax", &VaultParameters::_rollCountMax)
        .Field("_packetsToOpen", &VaultParameters::_packetsToOpen)
        .Field("_budget", &VaultParameters::_budget)
        .Field("_purchasePriceType", &VaultParameters::_purchasePriceType)
        .Field("_purchasePrice", &VaultParameters::_purchasePrice)
        .Method("InitializeType", &VaultParameters::InitializeType);
}

} // namespace Vellgate::Hideout::Vaults
