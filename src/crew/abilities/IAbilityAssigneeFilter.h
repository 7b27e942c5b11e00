#pragma once
// Which assignees an ability acts on.

namespace Vellgate::Hideout {
class IAssignee;
}

namespace Vellgate::Crew::Abilities {

class IAbilityAssigneeFilter {
public:
    virtual ~IAbilityAssigneeFilter() = default;
    virtual bool ShouldAffect(const Hideout::IAssignee* assignee) const = 0;
};

} // namespace Vellgate::Crew::Abilities
