#pragma once
// An assignment filter that passes the assignments of one assignee kind
// (their kind tag is T).

#include "crew/abilities/AbilityAssignmentFilter.h"
#include "hideout/assignments/IAssignment.h"

namespace Vellgate::Crew::Abilities {

template <class T>
class AssignmentKindFilter : public AbilityAssignmentFilter {
public:
    bool ShouldAffect(const Hideout::Assignments::IAssignment* assignment) const override {
        return assignment && assignment->assigneeKind() == typeid(T);
    }
};

} // namespace Vellgate::Crew::Abilities
