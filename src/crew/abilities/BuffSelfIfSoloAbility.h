#pragma once
// Only while every other slot is empty: I gain my strength × efficiency,
// truncated toward zero (not rounded).

#include "crew/abilities/Ability.h"

namespace Vellgate::Crew::Abilities {

class BuffSelfIfSoloAbility final : public Ability {
public:
    void ApplyAbility(std::span<AbilityAssigneeData> assigneeData, int mySlotIndex, float efficiency) const override {
        bool alone = true;
        ForEachOther(assigneeData, mySlotIndex, [&alone](const AbilityAssigneeData&) { alone = false; });
        if (!alone) return;
        AbilityAssigneeData& me = assigneeData[static_cast<std::size_t>(mySlotIndex)];
        me.addedStrength += static_cast<int>(static_cast<float>(me.baseStrength()) * efficiency);
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("BuffSelfIfSoloAbility").template Base<Ability>();
    }
};

} // namespace Vellgate::Crew::Abilities
