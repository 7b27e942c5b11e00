#pragma once
// A crew member or robot that the hideout's assignments (missions, research,
// vault hacking) can take. Its id is unique over all assignees and is the
// key of its saved assignment link; an assignee is assignable while it is
// unlocked and not on an assignment. Its stars are the tier of its ability.
//
// Least form: the presentation joins with the assignee views.

#include <string>

namespace Vellgate::Hideout {

class IAssignee {
public:
    virtual ~IAssignee() = default;
    virtual const std::string& assigneeId() const = 0;
    virtual bool isUnlocked() const = 0;
    virtual bool isAssignable() const = 0;
    virtual int stars() const = 0;
    virtual int maxStars() const = 0;
};

} // namespace Vellgate::Hideout
