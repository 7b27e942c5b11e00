#include "economy/RandomTokenLootParameters.h"

#include "economy/BudgetedLootTable.h"
#include "economy/BudgetedLootTableEntry.h"
#include "economy/Loot.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

LootParameters* RandomTokenLootParameters::RollLoot() {
    LootParameters* rolled = nullptr;
    if (_lootTable) {
        const auto picked = _lootTable->RollForLootEntry();
        if (!picked.empty() && picked.front()) rolled = picked.front()->lootParameters();
    }
    _previouslyRolledLoot = rolled ? rolled : _fallbackParameters;
    return _previouslyRolledLoot;
}

std::optional<Loot> RandomTokenLootParameters::Payout(const Loot& loot, std::string_view source) {
    if (!_previouslyRolledLoot) RollLoot();
    return Loot(_previouslyRolledLoot, loot.amount()).Payout(source);
}

void RandomTokenLootParameters::Reflect(Engine::TypeBuilder<RandomTokenLootParameters>& t) {
    t.Name("RandomTokenLootParameters")
        .Base<LootParameters>()
        .Field("_lootTable", &RandomTokenLootParameters::_lootTable)
        .Field("_fallbackParameters", &RandomTokenLootParameters::_fallbackParameters);
}

} // namespace Vellgate::Economy
