/*
 * Answers a chooser cell's questions about one mission assignee by probing, with dynamic casts,
 * what else the assignee is: something with an ability, something coloured, or a crew character. A
 * kind the assignee does not have gives null or an empty string, so callers need no type checks of
 * their own. The assignee and the inventory are held as plain pointers and must outlive the
 * content.
 */
#include "ui/menu/missions/MissionAssigneeSelectionCell.h"

#include "crew/CharacterData.h"
#include "crew/abilities/EffectiveAbility.h"
#include "crew/abilities/IAble.h"
#include "crew/abilities/MissionAbilityCalculation.h"
#include "crew/abilities/NoAbility.h"
#include "economy/records/INewItemFlags.h"
#include "hideout/AssigneeExtensions.h"
#include "hideout/IColorAffinity.h"
#include "hideout/IMissionAssignee.h"

namespace Vellgate::UI::Menu::Missions {

namespace {

// Null both for an assignee that is not IAble and for one that is but has no ability now, so
// callers test only the result.
const Crew::Abilities::EffectiveAbility* AbilityOf(const Hideout::IMissionAssignee& assignee) {
    const auto* able = dynamic_cast<const Crew::Abilities::IAble*>(&assignee);
    return able ? able->ability() : nullptr;
}

std::string KeyAsText(std::string_view key) { return std::string(key); }

} // namespace

// A missing text look-up is replaced by KeyAsText here, so the getters can pass _text on without
// checking it.
MissionAssigneeSelectionCell::MissionAssigneeSelectionCell(Economy::INewItemFlags* inventory,
                                                           Hideout::IMissionAssignee& assignee, std::string powerIcon,
                                                           Crew::Abilities::Ability::TextLookup text)
    : _inventory(inventory), _assignee(&assignee), _powerIcon(std::move(powerIcon)),
      _text(text ? std::move(text) : Crew::Abilities::Ability::TextLookup(KeyAsText)) {
    const Crew::Abilities::EffectiveAbility* ability = AbilityOf(assignee);
    // A NoAbility object counts as having nothing to show, although the icon and text getters
    // would still answer from it.
    _showAbility =
        ability && ability->ability() && !dynamic_cast<const Crew::Abilities::NoAbility*>(ability->ability());
    // Worked out whatever the colour of the slot being filled: it is what a match would add, not
    // proof of one. MissionTeamCardContentProvider replaces value() but keeps this bonus, which
    // comes from the assignee's own power.
    _bonusValue = static_cast<float>(Crew::Abilities::MissionAbilityCalculation::GetColorBonus(
        Hideout::AssigneeExtensions::GetMissionPower(assignee)));
}

std::string MissionAssigneeSelectionCell::abilityIcon() const {
    const Crew::Abilities::EffectiveAbility* ability = AbilityOf(*_assignee);
    return ability && ability->ability() ? ability->ability()->_icon : std::string();
}

std::string MissionAssigneeSelectionCell::abilityDescription() const {
    const Crew::Abilities::EffectiveAbility* ability = AbilityOf(*_assignee);
    return ability ? ability->GetDescriptionWithEfficiency(_text, _assignee) : std::string();
}

std::string MissionAssigneeSelectionCell::abilityTitle() const {
    const Crew::Abilities::EffectiveAbility* ability = AbilityOf(*_assignee);
    return ability ? ability->GetName(_text) : std::string();
}

const Hideout::ColorAffinity* MissionAssigneeSelectionCell::colorAffinity() const {
    const auto* colored = dynamic_cast<const Hideout::IColorAffinity*>(_assignee);
    return colored ? colored->colorAffinity() : nullptr;
}

// Only crew characters have a model here; any other assignee gives null.
const Engine::SceneObject* MissionAssigneeSelectionCell::uiTemplate() const {
    const auto* character = dynamic_cast<const Crew::CharacterData*>(_assignee);
    return character ? character->uiTemplate() : nullptr;
}

float MissionAssigneeSelectionCell::value() const {
    return static_cast<float>(Hideout::AssigneeExtensions::GetMissionPower(*_assignee));
}

Hideout::IAssignee* MissionAssigneeSelectionCell::assignee() const { return _assignee; }

bool MissionAssigneeSelectionCell::isNew() const { return _inventory && _inventory->IsNew(_assignee->assigneeId()); }

void MissionAssigneeSelectionCell::setIsNew(bool value) {
    if (_inventory) _inventory->SetIsNew(_assignee->assigneeId(), value);
}

} // namespace Vellgate::UI::Menu::Missions
