/*
 * Names the field to set and nothing more; the base class assigns through the returned reference,
 * replacing whatever value the holder's cooldown multiplier had before this ability applied.
 */
#pragma once
// My mission cooldown multiplier is 1 − efficiency.

#include "crew/abilities/MissionMultiplierAbility.h"

namespace Vellgate::Crew::Abilities {

class ReduceNextMissionCooldownAbility final : public MissionMultiplierAbility {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("ReduceNextMissionCooldownAbility").template Base<MissionMultiplierAbility>();
    }

protected:
    float& Multiplier(AbilityAssigneeData& mine) const override { return mine.missionCooldownDurationMultiplier; }
};

} // namespace Vellgate::Crew::Abilities
