#pragma once
// A reward rolled from a budgeted loot table: one roll of the budget, none
// when the table gives nothing (or names no table).

#include "hideout/missions/AbstractMissionRewardGenerator.h"

namespace Vellgate::Economy {
class BudgetedLootTable;
}

namespace Vellgate::Hideout::Missions {

class LootTableMissionRewardGenerator final : public AbstractMissionRewardGenerator {
public:
    Economy::BudgetedLootTable* _lootTable = nullptr;

    std::optional<Economy::Loot> RollLoot(int budget) override;
    std::vector<Economy::LootParameters*> GetLoot() const override;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("LootTableMissionRewardGenerator")
            .template Base<AbstractMissionRewardGenerator>()
            .Field("_lootTable", &LootTableMissionRewardGenerator::_lootTable);
    }
};

} // namespace Vellgate::Hideout::Missions
