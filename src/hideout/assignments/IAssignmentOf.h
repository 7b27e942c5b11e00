#pragma once
// An assignment of assignees of kind T (IMissionAssignee,
// IVaultOpeningAssignee, ...): it accepts, refuses and releases them and is
// told when they come and go. Loaded hands it, once at its registration,
// the assignees the save links to it; answering false releases them all
// (a mission that was never started drops its half-made team).

#include "hideout/assignments/IAssignment.h"

#include <span>

namespace Vellgate::Hideout::Assignments {

template <class T>
class IAssignmentOf : public IAssignment {
public:
    const std::type_info& assigneeKind() const final { return typeid(T); }

    virtual bool Loaded(std::span<T* const> assignees) = 0;
    virtual bool CanAssign(T& assignee) = 0;
    virtual bool CanUnassign(T& assignee) = 0;
    virtual void Assigned(T& assignee) = 0;
    virtual void Unassigned(T& assignee) = 0;
};

} // namespace Vellgate::Hideout::Assignments
