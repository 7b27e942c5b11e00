/*
 * Adds a share of the other filled slots' strength to the ability's own slot, leaving their
 * records unchanged.
 */
#pragma once
// I gain round((the others' strengths summed as a float) × efficiency).

#include "crew/abilities/Ability.h"

namespace Vellgate::Crew::Abilities {

class BuffFromOthersStrengthAbility final : public Ability {
public:
    void ApplyAbility(std::span<AbilityAssigneeData> assigneeData, int mySlotIndex, float efficiency) const override {
        float sum = 0.0f;
        // baseStrength leaves out what abilities added, so the order of the slots cannot change
        // the sum.
        ForEachOther(assigneeData, mySlotIndex,
                     [&sum](const AbilityAssigneeData& other) { sum += static_cast<float>(other.baseStrength()); });
        // Others of 10 and 20 at efficiency 0.1 add 3.
        assigneeData[static_cast<std::size_t>(mySlotIndex)].addedStrength += Scaled(sum, efficiency);
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("BuffFromOthersStrengthAbility").template Base<Ability>();
    }
};

} // namespace Vellgate::Crew::Abilities
