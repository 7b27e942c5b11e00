#pragma once
// One level of the vault room: its price, its robot slots, the room's own
// hacking power and the milestone reward table a run rolls at this level.
// Text form "VaultRoomUpgrade (slots:{0}, power:{1}, lootTable:{2})". The
// table is the economy's, named here only, so the economy's
// registration registers this record and the room's data.

#include "hideout/HideoutUpgrade.h"

#include <string>
#include <string_view>

namespace Vellgate::Economy {
class BudgetedLootTable;
}

namespace Vellgate::Hideout {

class VaultRoomUpgrade final : public HideoutUpgrade {
public:
    int _assigneeSlotAvailable = 0;
    int _roomHackingPower = 0;
    Economy::BudgetedLootTable* _milestoneRewardLootTable = nullptr;

    int assigneeSlotAvailable() const { return _assigneeSlotAvailable; }
    int roomHackingPower() const { return _roomHackingPower; }
    Economy::BudgetedLootTable* milestoneRewardLootTable() const { return _milestoneRewardLootTable; }
    // The table's asset name is given by the caller (the table is the economy's).
    std::string ToString(std::string_view lootTableName) const {
        return "VaultRoomUpgrade (slots:" + std::to_string(_assigneeSlotAvailable) +
               ", power:" + std::to_string(_roomHackingPower) + ", lootTable:" + std::string(lootTableName) + ")";
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("VaultRoomUpgrade")
            .template Base<HideoutUpgrade>()
            .Field("_assigneeSlotAvailable", &VaultRoomUpgrade::_assigneeSlotAvailable)
            .Field("_roomHackingPower", &VaultRoomUpgrade::_roomHackingPower)
            .Field("_milestoneRewardLootTable", &VaultRoomUpgrade::_milestoneRewardLootTable);
    }
};

} // namespace Vellgate::Hideout
