/*
 * Turns weighted entries into rewards: Roll gathers the candidates, leaves the choice to
 * LootTableRolls and makes a Loot of each pick. The table is conditional loot itself and answers
 * by asking its entries.
 */
#include "economy/FixedAmountLootTable.h"

#include "economy/LootTableRolls.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Vellgate::Economy {

std::vector<LootParameters*> FixedAmountLootTable::allLoot() const {
    std::vector<LootParameters*> all;
    for (const FixedAmountLootTableEntry& entry : _entries)
        all.push_back(entry.lootParameters());
    return all;
}

std::vector<Loot> FixedAmountLootTable::Roll(const Filter& filterPredicate, int rollCount) const {
    std::vector<Loot> result;
    // A negative count becomes 0 first; cast directly to size_t, -1 would be a huge size and
    // reserve would throw.
    result.reserve(static_cast<std::size_t>(std::max(rollCount, 0)));
    // Points into _entries, so the list must not be replaced while the roll runs.
    std::vector<const FixedAmountLootTableEntry*> candidates;
    for (const FixedAmountLootTableEntry& entry : _entries)
        if (entry.weight() > 0.0f && (!filterPredicate || filterPredicate(entry))) candidates.push_back(&entry);
    LootTableRolls::Roll(candidates, rollCount,
                         [&](const FixedAmountLootTableEntry& entry) { result.push_back(entry.GetLoot()); });
    return result;
}

// One payable entry is enough; an empty table answers false.
bool FixedAmountLootTable::allowedToPayout() const {
    return std::any_of(_entries.begin(), _entries.end(), [](const auto& e) { return e.includeInRoll(); });
}

// Replaces the whole list, adding nothing to the old one; pointers to earlier entries become
// invalid.
FixedAmountLootTable& FixedAmountLootTable::ImportLootEntries(std::vector<FixedAmountLootTableEntry> newEntries) {
    _entries = std::move(newEntries);
    return *this;
}

std::shared_ptr<FixedAmountLootTable> FixedAmountLootTable::Create(std::vector<FixedAmountLootTableEntry> entries) {
    auto table = std::make_shared<FixedAmountLootTable>();
    table->_entries = std::move(entries);
    return table;
}

void FixedAmountLootTable::Reflect(Engine::TypeBuilder<FixedAmountLootTable>& t) {
    t.Name("FixedAmountLootTable").Implements<IConditionalLoot>().Field("_entries", &FixedAmountLootTable::_entries);
}

} // namespace Vellgate::Economy
