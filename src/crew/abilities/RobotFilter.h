/*
 * Tests for the IRobotData interface rather than one concrete class, so whatever implements it
 * passes; a null assignee fails, as the cast then gives null.
 */
#pragma once
// Passes robots.

#include "crew/IRobotData.h"
#include "crew/abilities/AbilityAssigneeFilterItem.h"
#include "hideout/IAssignee.h"

namespace Vellgate::Crew::Abilities {

class RobotFilter final : public AbilityAssigneeFilterItem {
public:
    bool ShouldAffect(const Hideout::IAssignee* assignee) const override {
        return dynamic_cast<const IRobotData*>(assignee) != nullptr;
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("RobotFilter").template Base<AbilityAssigneeFilterItem>();
    }
};

} // namespace Vellgate::Crew::Abilities
