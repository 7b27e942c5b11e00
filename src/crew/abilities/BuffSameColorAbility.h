#pragma once
// Every filled slot, mine included, whose assignee matches my colour gains
// round(its strength × efficiency).

#include "crew/abilities/Ability.h"
#include "crew/abilities/ColorAffinityExtensions.h"

namespace Vellgate::Crew::Abilities {

class BuffSameColorAbility final : public Ability {
public:
    void ApplyAbility(std::span<AbilityAssigneeData> assigneeData, int mySlotIndex, float efficiency) const override {
        const Hideout::ColorAffinity* mine = assigneeData[static_cast<std::size_t>(mySlotIndex)].color();
        for (AbilityAssigneeData& target : assigneeData)
            if (!target.empty() && ColorAffinityExtensions::Matches(mine, target.assignee))
                target.addedStrength += Scaled(static_cast<float>(target.baseStrength()), efficiency);
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("BuffSameColorAbility").template Base<Ability>();
    }
};

} // namespace Vellgate::Crew::Abilities
