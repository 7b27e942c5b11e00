/*
 * Turns the assignees into one record per slot, lets their abilities change those records, then
 * folds the records into totals. Construction sets only the base strengths. Finalize must follow
 * ApplyAbilities, since the totals are a snapshot that later changes to the records do not reach.
 */
#include "crew/abilities/AbilityCalculation.h"

#include "crew/abilities/EffectiveAbility.h"
#include "crew/abilities/IAble.h"
#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"

namespace Vellgate::Crew::Abilities {

AbilityCalculation::AbilityCalculation(std::span<Hideout::IAssignee* const> assignees,
                                       const Hideout::Assignments::IAssignment* assignment,
                                       std::vector<const Hideout::ColorAffinity*> slots,
                                       const StrengthSelector& strengthSelector)
    : _slots(std::move(slots)), _assignment(assignment) {
    // Compares with the member because slots has been moved from. Equal sizes let one index
    // address both lists.
    if (assignees.size() != _slots.size())
        throw Engine::ArgumentError(Engine::Format("Assignee collection size doesn't match slots size! ({0} vs {1})",
                                                   assignees.size(), _slots.size()));
    _assigneeData.resize(assignees.size());
    for (std::size_t i = 0; i < assignees.size(); ++i) {
        // The default record stays as the empty slot, which keeps the indexes aligned, and the
        // selector is not called for it.
        if (!assignees[i]) continue;
        _assigneeData[i].assignee = assignees[i];
        _assigneeData[i]._baseStrength = strengthSelector(*assignees[i]);
    }
}

void AbilityCalculation::ApplyAbilities() {
    for (std::size_t i = 0; i < _assigneeData.size(); ++i) {
        // An empty slot casts to null, so it is skipped just like an assignee without an ability.
        const auto* able = dynamic_cast<const IAble*>(_assigneeData[i].assignee);
        if (const EffectiveAbility* ability = able ? able->ability() : nullptr)
            ability->ApplyAbility(*this, static_cast<int>(i));
    }
}

void AbilityCalculation::Finalize() {
    _totalStrength = 0;
    // The totals restart here, so a repeated call does not accumulate. A base of 0.5 with slots at
    // 0.5 and 0.8 ends at 0.2.
    _totalMissionDurationMultiplier = _baseMissionDurationMultiplier;
    _totalMissionCostMultiplier = 1.0f;
    _totalMissionCooldownDurationMultiplier = 1.0f;
    _totalHackingTapMultiplierIncrease = 0.0f;
    for (const AssigneeData& data : _assigneeData) {
        if (data.empty()) continue;
        _totalStrength += data.totalAssigneeStrength();
        _totalMissionDurationMultiplier *= data.missionDurationMultiplier;
        _totalMissionCostMultiplier *= data.missionCostMultiplier;
        _totalMissionCooldownDurationMultiplier *= data.missionCooldownDurationMultiplier;
        _totalHackingTapMultiplierIncrease += data.playerHackingTapMultiplierIncrease;
    }
}

} // namespace Vellgate::Crew::Abilities
