#pragma once
// A group of assignee filters (a designer data asset): mode Any passes an
// assignee some item passes (none for an empty group), mode All one that
// every item passes (everybody for an empty group). Stored by name.
//
// Fails: any other mode value raises ArgumentOutOfRangeError
// ("_assigneeFilterMode").

#include "crew/abilities/AbilityAssigneeFilterItem.h"

#include <cstdint>
#include <vector>

namespace Vellgate::Crew::Abilities {

class AbilityAssigneeFilterGroup final : public IAbilityAssigneeFilter {
public:
    enum class FilterMode : std::int32_t { Any = 0, All = 1 };

    std::vector<AbilityAssigneeFilterItem*> _assigneeFilters;
    FilterMode _assigneeFilterMode = FilterMode::Any;

    bool ShouldAffect(const Hideout::IAssignee* assignee) const override;

    template <class Builder>
    static void ReflectFilterMode(Builder& t) {
        t.Name("FilterMode").Value("Any", FilterMode::Any).Value("All", FilterMode::All);
    }
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("AbilityAssigneeFilterGroup")
            .Field("_assigneeFilters", &AbilityAssigneeFilterGroup::_assigneeFilters)
            .Field("_assigneeFilterMode", &AbilityAssigneeFilterGroup::_assigneeFilterMode);
    }
};

} // namespace Vellgate::Crew::Abilities
