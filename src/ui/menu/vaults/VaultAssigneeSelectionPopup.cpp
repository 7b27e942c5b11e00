/*
 * Supplies the cells of a robot chooser and ranks its robots by hacking power.
 * GetCellContentProvider hands each cell the popup's inventory and power icon, and the cell reads
 * the robot's power whenever its value is asked for, so it holds no copy of the number.
 */
#include "ui/menu/vaults/VaultAssigneeSelectionPopup.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Menu::Vaults {

VaultAssigneeSelectionCell::VaultAssigneeSelectionCell(Economy::INewItemFlags* inventory,
                                                       Hideout::IVaultOpeningAssignee& assignee,
                                                       std::string hackingIcon)
    : Missions::AssigneeSelectionCellContentProvider<Hideout::IVaultOpeningAssignee>(inventory, assignee, nullptr),
      _hackingIcon(std::move(hackingIcon)) {}

// Compares instead of subtracting, so no difference can overflow an int. Powers 30 and 50 give -1,
// 50 and 50 give 0, and a missing x against a present y gives 1.
int VaultAssigneeSelectionPopup::Comparer::Compare(const Hideout::IVaultOpeningAssignee* x,
                                                   const Hideout::IVaultOpeningAssignee* y) const {
    if (!x || !y) return x ? -1 : (y ? 1 : 0);
    const int a = x->hackingPowerProvided();
    const int b = y->hackingPowerProvided();
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The comparer has no state, so the copy simply gets a fresh one.
VaultAssigneeSelectionPopup::VaultAssigneeSelectionPopup(const VaultAssigneeSelectionPopup& other)
    : Missions::AssigneeSelectionPopup<Hideout::IVaultOpeningAssignee>(other), _hackingIcon(other._hackingIcon) {}

std::shared_ptr<Missions::IAssigneeSelectionCellContentProvider>
VaultAssigneeSelectionPopup::GetCellContentProvider(Hideout::IVaultOpeningAssignee& assignee) {
    return std::make_shared<VaultAssigneeSelectionCell>(inventory(), assignee, _hackingIcon);
}

void VaultAssigneeSelectionPopup::Reflect(Engine::TypeBuilder<VaultAssigneeSelectionPopup>& t) {
    using P = VaultAssigneeSelectionPopup;
    t.Name("VaultAssigneeSelectionPopup").Base<Core::Popup>();
    ReflectChooserFields(t);
    t.Field("_hackingIcon", &P::_hackingIcon);
}

} // namespace Vellgate::UI::Menu::Vaults
