/*
 * Works out one gain from my baseStrength before the loop and hands that same number to each of
 * the others. With strength 10 and efficiency 0.5 they get 5 each, however strong or weak they are
 * themselves.
 */
#pragma once
// Every other assignee gains round(my strength × efficiency).

#include "crew/abilities/Ability.h"

namespace Vellgate::Crew::Abilities {

class BuffOthersWithOwnStrengthAbility final : public Ability {
public:
    void ApplyAbility(std::span<AbilityAssigneeData> assigneeData, int mySlotIndex, float efficiency) const override {
        const int gain =
            Scaled(static_cast<float>(assigneeData[static_cast<std::size_t>(mySlotIndex)].baseStrength()), efficiency);
        ForEachOther(assigneeData, mySlotIndex, [gain](AbilityAssigneeData& other) { other.addedStrength += gain; });
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("BuffOthersWithOwnStrengthAbility").template Base<Ability>();
    }
};

} // namespace Vellgate::Crew::Abilities
