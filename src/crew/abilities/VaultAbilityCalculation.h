#pragma once
// The hacking strength of the vault's hackers: each assignee's base is its
// hacking power (0 for one that is no vault-opening assignee), every filled
// slot's ability applies from slot 0 up, then the totals. There is no
// colour bonus and the duration base stays 1. The slots have no colours.
//
// Fails: fewer than 1 or more than 4 entries raise IndexOutOfRangeError
// (the vault keeps its slots between 1 and 4).

#include "crew/abilities/AbilityCalculation.h"

namespace Vellgate::Crew::Abilities {

class VaultAbilityCalculation final : public AbilityCalculation {
public:
    static constexpr std::size_t MaxSlots = 4;

    VaultAbilityCalculation(std::span<Hideout::IAssignee* const> assignees,
                            const Hideout::Assignments::IAssignment* assignment);
};

} // namespace Vellgate::Crew::Abilities
