#pragma once
// The robot card of a vault slot: the strength the robot brings to its slot
// in the vault's current calculation (given when made), no bonus, and the
// value icon given (the display passes none).

#include "hideout/IVaultOpeningAssignee.h"
#include "ui/menu/missions/AssigneeSelectionCellContentProvider.h"

#include <string>

namespace Vellgate::UI::Menu::Vaults {

class VaultScreenAssigneeDisplayCellContent final
    : public Missions::AssigneeSelectionCellContentProvider<Hideout::IVaultOpeningAssignee> {
public:
    VaultScreenAssigneeDisplayCellContent(Economy::INewItemFlags* inventory, Hideout::IVaultOpeningAssignee& assignee,
                                          std::string powerIcon, float value)
        : Missions::AssigneeSelectionCellContentProvider<Hideout::IVaultOpeningAssignee>(inventory, assignee, nullptr),
          _powerIcon(std::move(powerIcon)), _value(value) {}

    float value() const override { return _value; }
    float bonusValue() const override { return 0.0f; }
    std::string valueTypeIcon() const override { return _powerIcon; }

private:
    std::string _powerIcon;
    float _value;
};

} // namespace Vellgate::UI::Menu::Vaults
