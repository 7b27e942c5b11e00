/*
 * Runs the vault calculation in the constructor, using HackingPower as the base class's strength
 * selector and null for each slot colour.
 */
#include "crew/abilities/VaultAbilityCalculation.h"

#include "engine/base/Errors.h"
#include "hideout/IVaultOpeningAssignee.h"

namespace Vellgate::Crew::Abilities {

namespace {

// Evaluated as an argument to the base constructor, so a wrong count throws before any of the
// calculation is built. Four assignees give four nulls; zero or five throw.
std::vector<const Hideout::ColorAffinity*> UncolouredSlots(std::size_t count) {
    if (count < 1 || count > VaultAbilityCalculation::MaxSlots) throw Engine::IndexOutOfRangeError();
    return std::vector<const Hideout::ColorAffinity*>(count, nullptr);
}

int HackingPower(const Hideout::IAssignee& assignee) {
    const auto* hacker = dynamic_cast<const Hideout::IVaultOpeningAssignee*>(&assignee);
    return hacker ? hacker->hackingPowerProvided() : 0;
}

} // namespace

VaultAbilityCalculation::VaultAbilityCalculation(std::span<Hideout::IAssignee* const> assignees,
                                                 const Hideout::Assignments::IAssignment* assignment)
    : AbilityCalculation(assignees, assignment, UncolouredSlots(assignees.size()), HackingPower) {
    ApplyAbilities();
    Finalize();
}

} // namespace Vellgate::Crew::Abilities
