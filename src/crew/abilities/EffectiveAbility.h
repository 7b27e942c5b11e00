#pragma once
// An ability at one efficiency, as an assignee of one tier brings it, with
// the assignment filter of its designer data (none: it acts in every
// assignment). Made once per tier by EffectiveAbilityParameters and never
// changed.

#include "crew/abilities/Ability.h"

#include <string>

namespace Vellgate::Crew::Abilities {

class AbilityAssignmentFilter;
class AbilityCalculation;

class EffectiveAbility {
public:
    EffectiveAbility(const Ability* ability, float efficiency,
                     const AbilityAssignmentFilter* assignmentFilter = nullptr)
        : _ability(ability), _efficiency(efficiency), _assignmentFilter(assignmentFilter) {}

    const Ability* ability() const { return _ability; }
    float efficiency() const { return _efficiency; }
    const AbilityAssignmentFilter* assignmentFilter() const { return _assignmentFilter; }

    std::string GetName(const Ability::TextLookup& text) const {
        return _ability ? _ability->GetName(text) : std::string();
    }
    std::string GetDescription(const Ability::TextLookup& text, const Hideout::IAssignee* assignee) const {
        return _ability ? _ability->GetDescription(text, assignee) : std::string();
    }
    std::string GetDescriptionWithEfficiency(const Ability::TextLookup& text,
                                             const Hideout::IAssignee* assignee) const {
        return _ability ? _ability->GetDescriptionWithEfficiency(text, assignee, _efficiency) : std::string();
    }
    // round-half-even(efficiency × 100) in whole numbers, without the
    // percent sign the callers add.
    std::string GetDisplayedEfficiency() const;
    // The ability in the calculation for the assignee in mySlotIndex, when
    // the filter lets it act in the calculation's assignment.
    void ApplyAbility(AbilityCalculation& calculation, int mySlotIndex) const;

private:
    const Ability* _ability = nullptr;
    float _efficiency = 1.0f;
    const AbilityAssignmentFilter* _assignmentFilter = nullptr;
};

} // namespace Vellgate::Crew::Abilities
