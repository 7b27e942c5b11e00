#pragma once
// Robot blueprints of a kind rolled from its table (the fallback kind when
// the roll gives nothing); like the random token reward, the first payout
// or RollLoot records the kind and later payouts pay it again.

#include "economy/IRandomLootParameter.h"
#include "economy/RobotBlueprintLootParameters.h"

namespace Vellgate::Economy {

class BudgetedLootTable;

class RandomRobotBlueprintLootParameters final : public RobotBlueprintLootParameters, public IRandomLootParameter {
public:
    BudgetedLootTable* _lootTable = nullptr;
    LootParameters* _fallbackParameters = nullptr;

    LootParameters* RollLoot();
    BudgetedLootTable* lootTable() const override { return _lootTable; }
    LootParameters* previouslyRolledLoot() const override { return _previouslyRolledLoot; }
    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;

    static void Reflect(Engine::TypeBuilder<RandomRobotBlueprintLootParameters>& t);

private:
    LootParameters* _previouslyRolledLoot = nullptr;
};

} // namespace Vellgate::Economy
