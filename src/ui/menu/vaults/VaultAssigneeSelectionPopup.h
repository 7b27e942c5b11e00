#pragma once
// The vault form of the assignee chooser (the popup registry's
// vaultAssigneeSelectionPopup), opened by a robot slot of the vault
// screen's assignee display: robots by hacking power, the strongest first,
// each cell showing its hacking power with the power icon. Opening,
// listing, selection and closing are the generic chooser's.

#include "hideout/IVaultOpeningAssignee.h"
#include "ui/menu/missions/AssigneeSelectionCellContentProvider.h"
#include "ui/menu/missions/AssigneeSelectionPopup.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Menu::Vaults {

// A chooser cell's content: the robot's hacking power, no bonus.
class VaultAssigneeSelectionCell
    : public Missions::AssigneeSelectionCellContentProvider<Hideout::IVaultOpeningAssignee> {
public:
    VaultAssigneeSelectionCell(Economy::INewItemFlags* inventory, Hideout::IVaultOpeningAssignee& assignee,
                               std::string hackingIcon);

    float value() const override { return static_cast<float>(typedAssignee().hackingPowerProvided()); }
    float bonusValue() const override { return 0.0f; }
    std::string valueTypeIcon() const override { return _hackingIcon; }

private:
    std::string _hackingIcon;
};

class VaultAssigneeSelectionPopup : public Missions::AssigneeSelectionPopup<Hideout::IVaultOpeningAssignee> {
public:
    // Ascending hacking power; a present robot before a missing one, two
    // missing ones equal.
    class Comparer {
    public:
        int Compare(const Hideout::IVaultOpeningAssignee* x, const Hideout::IVaultOpeningAssignee* y) const;
    };

    VaultAssigneeSelectionPopup() = default;
    VaultAssigneeSelectionPopup(const VaultAssigneeSelectionPopup& other);

    // Designer data.
    std::string _hackingIcon;

    const Comparer& assigneeSortComparer() const { return _comparer; }

    static void Reflect(Engine::TypeBuilder<VaultAssigneeSelectionPopup>& t);

protected:
    std::shared_ptr<Missions::IAssigneeSelectionCellContentProvider>
    GetCellContentProvider(Hideout::IVaultOpeningAssignee& assignee) override;
    int CompareAssignees(Hideout::IVaultOpeningAssignee* x, Hideout::IVaultOpeningAssignee* y) const override {
        return _comparer.Compare(x, y);
    }

private:
    Comparer _comparer;
};

} // namespace Vellgate::UI::Menu::Vaults
