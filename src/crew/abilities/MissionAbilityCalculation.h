#pragma once
// The strength of a mission team and its cost, duration and cooldown
// multipliers. In order: each assignee's base is its mission power at the
// room upgrade's boost; an assignee matching its slot's bonus colour gets
// round-half-even(base × 0.5) as colour bonus; every filled slot's ability
// applies from slot 0 up; the base duration multiplier is 1 − the upgrade's
// duration reduction per cent (at least 0); then the totals.
//
// Least form: the slot colours are handed in with the assignment; the
// missions issue reads them from the mission's slots.
//
// Fails: as AbilityCalculation (assignee and slot counts differ).

#include "crew/abilities/AbilityCalculation.h"

namespace Vellgate::Hideout {
class MissionRoomUpgrade;
}

namespace Vellgate::Crew::Abilities {

class MissionAbilityCalculation final : public AbilityCalculation {
public:
    // The strength of an assignee that is no mission assignee is 0; without
    // an upgrade nothing is boosted or shortened.
    MissionAbilityCalculation(std::span<Hideout::IAssignee* const> assignees,
                              const Hideout::Assignments::IAssignment* missionAssignment,
                              std::vector<const Hideout::ColorAffinity*> slotColors,
                              const Hideout::MissionRoomUpgrade* currentUpgrade);

    // The colour bonus of a matching assignee's strength:
    // round-half-even(strength × 0.5), so 7 gives 4 and 5 gives 2.
    static int GetColorBonus(int strength);
};

} // namespace Vellgate::Crew::Abilities
