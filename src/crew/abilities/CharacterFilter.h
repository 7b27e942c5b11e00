/*
 * Decides by the runtime type alone, so classes derived from CharacterData pass as well, and a
 * null assignee is refused because a dynamic_cast of null yields null.
 */
#pragma once
// Passes crew characters.

#include "crew/CharacterData.h"
#include "crew/abilities/AbilityAssigneeFilterItem.h"

namespace Vellgate::Crew::Abilities {

class CharacterFilter final : public AbilityAssigneeFilterItem {
public:
    bool ShouldAffect(const Hideout::IAssignee* assignee) const override {
        return dynamic_cast<const CharacterData*>(assignee) != nullptr;
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CharacterFilter").template Base<AbilityAssigneeFilterItem>();
    }
};

} // namespace Vellgate::Crew::Abilities
