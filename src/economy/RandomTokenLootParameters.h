#pragma once
// A reward that stands for a kind rolled from its table (the fallback kind
// when the roll gives nothing). The first payout or RollLoot records the
// kind; later payouts of this asset pay the recorded kind again, without a
// new roll, while the application runs (views show it after a payout).

#include "economy/IRandomLootParameter.h"
#include "economy/LootParameters.h"

namespace Vellgate::Economy {

class BudgetedLootTable;

class RandomTokenLootParameters final : public LootParameters, public IRandomLootParameter {
public:
    BudgetedLootTable* _lootTable = nullptr;
    LootParameters* _fallbackParameters = nullptr;

    LootParameters* RollLoot();
    BudgetedLootTable* lootTable() const override { return _lootTable; }
    LootParameters* previouslyRolledLoot() const override { return _previouslyRolledLoot; }
    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;

    static void Reflect(Engine::TypeBuilder<RandomTokenLootParameters>& t);

private:
    LootParameters* _previouslyRolledLoot = nullptr;
};

} // namespace Vellgate::Economy
