/*
 * Decides whether an entry may be rolled now by asking its reward kind, and registers the entry's
 * fields for reflection.
 */
#include "economy/FixedAmountLootTableEntry.h"

#include "economy/IConditionalLoot.h"
#include "economy/LootParameters.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

// Kinds without a condition, and a null kind, count as included. A HammerParameters kind with 16
// of 16 hammers held gives false.
bool FixedAmountLootTableEntry::includeInRoll() const {
    if (_lootParameters)
        if (const auto* conditional = _lootParameters->As<IConditionalLoot>()) return conditional->allowedToPayout();
    return true;
}

void FixedAmountLootTableEntry::Reflect(Engine::TypeBuilder<FixedAmountLootTableEntry>& t) {
    t.Name("FixedAmountLootTableEntry")
        .Field("_lootParameters", &FixedAmountLootTableEntry::_lootParameters)
        .Field("_weight", &FixedAmountLootTableEntry::_weight)
        .Field("_amount", &FixedAmountLootTableEntry::_amount);
}

} // namespace Vellgate::Economy
