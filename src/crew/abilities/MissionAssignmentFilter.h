#pragma once
// Passes the assignments of mission assignees (the hideout missions).

#include "crew/abilities/AssignmentKindFilter.h"
#include "hideout/IMissionAssignee.h"

namespace Vellgate::Crew::Abilities {

class MissionAssignmentFilter final : public AssignmentKindFilter<Hideout::IMissionAssignee> {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("MissionAssignmentFilter").template Base<AbilityAssignmentFilter>();
    }
};

} // namespace Vellgate::Crew::Abilities
