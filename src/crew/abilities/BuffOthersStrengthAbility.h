/*
 * Scales each other assignee's own baseStrength and adds the result to its addedStrength. Because
 * it adds rather than assigns, gains from several holders in one team pile up instead of replacing
 * one another.
 */
#pragma once
// Every other assignee gains round(its strength × efficiency).

#include "crew/abilities/Ability.h"

namespace Vellgate::Crew::Abilities {

class BuffOthersStrengthAbility final : public Ability {
public:
    void ApplyAbility(std::span<AbilityAssigneeData> assigneeData, int mySlotIndex, float efficiency) const override {
        ForEachOther(assigneeData, mySlotIndex, [efficiency](AbilityAssigneeData& other) {
            other.addedStrength += Scaled(static_cast<float>(other.baseStrength()), efficiency);
        });
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("BuffOthersStrengthAbility").template Base<Ability>();
    }
};

} // namespace Vellgate::Crew::Abilities
