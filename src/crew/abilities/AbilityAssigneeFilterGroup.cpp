/*
 * Combines the verdicts of a list of filter items into one, by any or by all.
 */
#include "crew/abilities/AbilityAssigneeFilterGroup.h"

#include "engine/base/Errors.h"

#include <algorithm>

namespace Vellgate::Crew::Abilities {

bool AbilityAssigneeFilterGroup::ShouldAffect(const Hideout::IAssignee* assignee) const {
    // A null item counts as a refusal, so it changes nothing under Any but blocks everyone under
    // All.
    auto passes = [assignee](const AbilityAssigneeFilterItem* item) { return item && item->ShouldAffect(assignee); };
    switch (_assigneeFilterMode) {
    case FilterMode::Any:
        return std::any_of(_assigneeFilters.begin(), _assigneeFilters.end(), passes);
    case FilterMode::All:
        return std::all_of(_assigneeFilters.begin(), _assigneeFilters.end(), passes);
    }
    throw Engine::ArgumentOutOfRangeError("_assigneeFilterMode");
}

} // namespace Vellgate::Crew::Abilities
