#pragma once
// Work that assignees can be sent to (a mission, a research slot, the vault
// hacking), known to the assignment service by an id unique over all
// registered assignments.
//
// Least form: the id; the typed side (the assignees it accepts, its
// callbacks when they come and go) joins with the assignment service.

#include <string>

namespace Vellgate::Hideout::Assignments {

class IAssignment {
public:
    virtual ~IAssignment() = default;
    virtual const std::string& assignmentId() const = 0;
};

} // namespace Vellgate::Hideout::Assignments
