#pragma once
// The content of a mission chooser cell: the assignee's mission power with
// the mission room's boost, read at each question, and the colour bonus of
// that power, worked out once when the content is made. The ability's texts
// come through the text look-up given (keys read as themselves without one).
// The inventory may be null (nothing is new then and setIsNew does nothing).

#include "crew/abilities/Ability.h"
#include "ui/menu/missions/IAssigneeSelectionCellContentProvider.h"

#include <string>

namespace Vellgate::Economy {
class INewItemFlags;
}
namespace Vellgate::Hideout {
class IMissionAssignee;
}

namespace Vellgate::UI::Menu::Missions {

class MissionAssigneeSelectionCell : public IAssigneeSelectionCellContentProvider {
public:
    MissionAssigneeSelectionCell(Economy::INewItemFlags* inventory, Hideout::IMissionAssignee& assignee,
                                 std::string powerIcon, Crew::Abilities::Ability::TextLookup text = {});

    std::string abilityIcon() const override;
    std::string abilityDescription() const override;
    std::string abilityTitle() const override;
    const Hideout::ColorAffinity* colorAffinity() const override;
    bool showAbility() const override { return _showAbility; }
    const Engine::SceneObject* uiTemplate() const override;
    const Presentation::TransformSetup* uiTemplateTransformSetup() const override { return nullptr; }
    float value() const override;
    float bonusValue() const override { return _bonusValue; }
    std::string valueTypeIcon() const override { return _powerIcon; }
    Hideout::IAssignee* assignee() const override;
    bool isNew() const override;
    void setIsNew(bool value) override;

protected:
    Hideout::IMissionAssignee& missionAssignee() const { return *_assignee; }

private:
    Economy::INewItemFlags* _inventory;
    Hideout::IMissionAssignee* _assignee;
    std::string _powerIcon;
    Crew::Abilities::Ability::TextLookup _text;
    bool _showAbility;
    float _bonusValue;
};

// The content of a team card: the value is the slot's total strength in
// the team's current calculation (0 for an empty slot), given when made.
class MissionTeamCardContentProvider final : public MissionAssigneeSelectionCell {
public:
    MissionTeamCardContentProvider(Economy::INewItemFlags* inventory, Hideout::IMissionAssignee& assignee,
                                   std::string powerIcon, float value)
        : MissionAssigneeSelectionCell(inventory, assignee, std::move(powerIcon)), _value(value) {}
    float value() const override { return _value; }

private:
    float _value;
};

} // namespace Vellgate::UI::Menu::Missions
