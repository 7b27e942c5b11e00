/*
 * Picks only the field: the base class computes the value and assigns it through the returned
 * reference, so Multiplier must refer into the record, not a copy.
 */
#pragma once
// My mission cost multiplier is 1 − efficiency.

#include "crew/abilities/MissionMultiplierAbility.h"

namespace Vellgate::Crew::Abilities {

class CheaperMissionsAbility final : public MissionMultiplierAbility {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CheaperMissionsAbility").template Base<MissionMultiplierAbility>();
    }

protected:
    float& Multiplier(AbilityAssigneeData& mine) const override { return mine.missionCostMultiplier; }
};

} // namespace Vellgate::Crew::Abilities
