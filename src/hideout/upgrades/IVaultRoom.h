#pragma once
// The vault room as a run asks about it: whether it is unlocked (the
// hideout and the room) and the milestone reward table of its current
// level. Hideout::VaultRoom is the one implementation, bound for this too.

namespace Vellgate::Economy {
class BudgetedLootTable;
}

namespace Vellgate::Hideout::Upgrades {

class IVaultRoom {
public:
    virtual ~IVaultRoom() = default;
    virtual bool isUnlocked() const = 0;
    // Null while the current level names no table.
    virtual Economy::BudgetedLootTable* milestoneRewardLootTable() const = 0;
};

} // namespace Vellgate::Hideout::Upgrades
