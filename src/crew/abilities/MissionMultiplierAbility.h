#pragma once
// The kinds that set one mission multiplier of their own holder's record to
// 1 − efficiency (they set it, they do not multiply it): cost, duration,
// cooldown. The value reads as at least 0, so no price or duration turns
// negative whatever the data; the content check refuses efficiencies of 1
// or more on these kinds.

#include "crew/abilities/Ability.h"

#include <algorithm>

namespace Vellgate::Crew::Abilities {

class MissionMultiplierAbility : public Ability {
public:
    void ApplyAbility(std::span<AbilityAssigneeData> assigneeData, int mySlotIndex, float efficiency) const override {
        Multiplier(assigneeData[static_cast<std::size_t>(mySlotIndex)]) = std::max(0.0f, 1.0f - efficiency);
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("MissionMultiplierAbility").template Base<Ability>();
    }

protected:
    virtual float& Multiplier(AbilityAssigneeData& mine) const = 0;
};

} // namespace Vellgate::Crew::Abilities
