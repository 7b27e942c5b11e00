#pragma once
// The vault room of the hideout, as a run asks about it: whether it is
// unlocked and the milestone reward table of its current level. Least form:
// the hideout issue adds its levels and unlock key.

namespace Vellgate::Economy {
class BudgetedLootTable;
}

namespace Vellgate::Hideout::Upgrades {

class VaultRoom {
public:
    virtual ~VaultRoom() = default;
    // The hideout and the room's own unlock key are unlocked.
    virtual bool isUnlocked() const = 0;
    // Null while the room has no table.
    virtual Economy::BudgetedLootTable* milestoneRewardLootTable() const { return nullptr; }
};

} // namespace Vellgate::Hideout::Upgrades
