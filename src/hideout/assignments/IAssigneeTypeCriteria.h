#pragma once
// A rule for one concrete kind of assignee (crew characters: one assignable
// character must stay free), asked for a single candidate and for a whole
// group about to be assigned together.

#include <span>

namespace Vellgate::Hideout {
class IAssignee;
}

namespace Vellgate::Hideout::Assignments {

class IAssigneeTypeCriteria {
public:
    virtual ~IAssigneeTypeCriteria() = default;
    virtual bool CanAssign(IAssignee& assignee) = 0;
    virtual bool CanAssign(std::span<IAssignee* const> assignees) = 0;
};

} // namespace Vellgate::Hideout::Assignments
