#pragma once
// One level of the vault room: its price and the milestone reward table a
// run rolls at this level.
//
// Least form: the robot slots and the room's hacking power join with the
// vaults. The table is the economy's, named here only, so the economy's
// registration registers this record and the room's data.

#include "hideout/HideoutUpgrade.h"

namespace Vellgate::Economy {
class BudgetedLootTable;
}

namespace Vellgate::Hideout {

class VaultRoomUpgrade final : public HideoutUpgrade {
public:
    Economy::BudgetedLootTable* _milestoneRewardLootTable = nullptr;

    Economy::BudgetedLootTable* milestoneRewardLootTable() const { return _milestoneRewardLootTable; }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("VaultRoomUpgrade")
            .template Base<HideoutUpgrade>()
            .Field("_milestoneRewardLootTable", &VaultRoomUpgrade::_milestoneRewardLootTable);
    }
};

} // namespace Vellgate::Hideout
