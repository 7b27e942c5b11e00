/*
 * Supplies just the target field; the base class does the arithmetic and writes through the
 * returned reference, which therefore has to point into the holder's own record.
 */
#pragma once
// My mission duration multiplier is 1 − efficiency.

#include "crew/abilities/MissionMultiplierAbility.h"

namespace Vellgate::Crew::Abilities {

class FasterMissionsAbility final : public MissionMultiplierAbility {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("FasterMissionsAbility").template Base<MissionMultiplierAbility>();
    }

protected:
    float& Multiplier(AbilityAssigneeData& mine) const override { return mine.missionDurationMultiplier; }
};

} // namespace Vellgate::Crew::Abilities
