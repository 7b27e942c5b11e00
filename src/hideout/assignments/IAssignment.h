#pragma once
// Work that assignees can be sent to (a mission, a research slot, the vault
// hacking), known to the assignment service by an id unique over all
// registered assignments, and by the kind of assignee it takes: the T of
// its IAssignmentOf<T>, the kind tag under which the service's one untyped
// store hands it back typed.

#include <string>
#include <typeinfo>

namespace Vellgate::Hideout::Assignments {

class IAssignment {
public:
    virtual ~IAssignment() = default;
    virtual const std::string& assignmentId() const = 0;
    virtual const std::type_info& assigneeKind() const = 0;
};

} // namespace Vellgate::Hideout::Assignments
