#pragma once
// A weighted table of rewards with fixed amounts; rolls pick with
// replacement by weight among the entries included in rolls.

#include "economy/FixedAmountLootTableEntry.h"
#include "economy/IConditionalLoot.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class FixedAmountLootTable final : public IConditionalLoot {
public:
    using Filter = std::function<bool(const FixedAmountLootTableEntry&)>;

    std::vector<FixedAmountLootTableEntry> _entries;

    const std::vector<FixedAmountLootTableEntry>& entries() const { return _entries; }
    std::vector<LootParameters*> allLoot() const;
    std::vector<Loot> Roll(int rollCount) const { return Roll(nullptr, rollCount); }
    std::vector<Loot> Roll(const Filter& filterPredicate, int rollCount) const;
    bool allowedToPayout() const override;
    FixedAmountLootTable& ImportLootEntries(std::vector<FixedAmountLootTableEntry> newEntries);
    static std::shared_ptr<FixedAmountLootTable> Create(std::vector<FixedAmountLootTableEntry> entries);

    static void Reflect(Engine::TypeBuilder<FixedAmountLootTable>& t);
};

} // namespace Vellgate::Economy
