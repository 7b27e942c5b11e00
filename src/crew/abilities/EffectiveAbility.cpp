/*
 * Ties an ability to its efficiency and forwards calls to it.
 */
#include "crew/abilities/EffectiveAbility.h"

#include "core/util/NumberExtensions.h"
#include "crew/abilities/AbilityAssignmentFilter.h"
#include "crew/abilities/AbilityCalculation.h"

namespace Vellgate::Crew::Abilities {

// For example, 0.125 becomes 12.5 and reads "12".
std::string EffectiveAbility::GetDisplayedEfficiency() const {
    return std::to_string(Core::Util::NumberExtensions::RoundToInt(_efficiency * 100.0f));
}

void EffectiveAbility::ApplyAbility(AbilityCalculation& calculation, int mySlotIndex) const {
    if (!_ability) return;
    // The filter judges the assignment as a whole; a refusal leaves every record in the
    // calculation untouched.
    if (_assignmentFilter && !_assignmentFilter->ShouldAffect(calculation.assignment())) return;
    _ability->ApplyAbility(calculation.assigneeData(), mySlotIndex, _efficiency);
}

} // namespace Vellgate::Crew::Abilities
