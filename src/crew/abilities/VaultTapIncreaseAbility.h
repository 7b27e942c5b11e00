/*
 * Writes the ability's efficiency into the tap multiplier increase of its own slot and leaves the
 * other assignees' entries alone.
 */
#pragma once
// My hacking tap multiplier increase is the efficiency.

#include "crew/abilities/Ability.h"

namespace Vellgate::Crew::Abilities {

class VaultTapIncreaseAbility final : public Ability {
public:
    void ApplyAbility(std::span<AbilityAssigneeData> assigneeData, int mySlotIndex, float efficiency) const override {
        // Assigns rather than adds, so an earlier value is replaced; the index must lie within the
        // span.
        assigneeData[static_cast<std::size_t>(mySlotIndex)].playerHackingTapMultiplierIncrease = efficiency;
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("VaultTapIncreaseAbility").template Base<Ability>();
    }
};

} // namespace Vellgate::Crew::Abilities
