#pragma once
// One assignee filter of a filter group (a designer data asset kind):
// CharacterFilter, RobotFilter. No assignee passes none.

#include "crew/abilities/IAbilityAssigneeFilter.h"

namespace Vellgate::Crew::Abilities {

class AbilityAssigneeFilterItem : public IAbilityAssigneeFilter {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("AbilityAssigneeFilterItem");
    }
};

} // namespace Vellgate::Crew::Abilities
