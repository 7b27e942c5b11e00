#pragma once
// The strength of the assignees of one assignment together, and the
// mission cost, duration and cooldown multipliers they bring: built and
// finalized in the constructor of MissionAbilityCalculation or
// VaultAbilityCalculation, then only read. assignees holds one entry per
// slot, in slot order (null for an empty slot); slots holds each slot's
// bonus colour (null for none).
//
// Finalize, over the filled slots: totalStrength sums their strengths, the
// duration multiplier is the base one times the product of theirs, the
// cost and cooldown multipliers are products, the tap increase a sum. With
// no assignee the strength is 0 and every multiplier 1, the duration one
// being the base.
//
// Fails: assignees and slots of different counts raise ArgumentError
// "Assignee collection size doesn't match slots size! ({0} vs {1})"
// (assignees, slots).

#include "crew/abilities/AbilityAssigneeData.h"

#include <functional>
#include <span>
#include <vector>

namespace Vellgate::Hideout::Assignments {
class IAssignment;
}

namespace Vellgate::Crew::Abilities {

class AbilityCalculation {
public:
    using AssigneeData = AbilityAssigneeData;
    using StrengthSelector = std::function<int(const Hideout::IAssignee&)>;

    virtual ~AbilityCalculation() = default;

    const std::vector<const Hideout::ColorAffinity*>& slots() const { return _slots; }
    std::span<AssigneeData> assigneeData() { return _assigneeData; }
    std::span<const AssigneeData> assigneeData() const { return _assigneeData; }
    const Hideout::Assignments::IAssignment* assignment() const { return _assignment; }

    float baseMissionDurationMultiplier() const { return _baseMissionDurationMultiplier; }
    int totalStrength() const { return _totalStrength; }
    float totalMissionCooldownDurationMultiplier() const { return _totalMissionCooldownDurationMultiplier; }
    float totalMissionDurationMultiplier() const { return _totalMissionDurationMultiplier; }
    float totalMissionCostMultiplier() const { return _totalMissionCostMultiplier; }
    float totalHackingTapMultiplierIncrease() const { return _totalHackingTapMultiplierIncrease; }

protected:
    AbilityCalculation(std::span<Hideout::IAssignee* const> assignees,
                       const Hideout::Assignments::IAssignment* assignment,
                       std::vector<const Hideout::ColorAffinity*> slots, const StrengthSelector& strengthSelector);

    // Each filled slot's ability, from slot 0 up.
    void ApplyAbilities();
    void Finalize();

    float _baseMissionDurationMultiplier = 1.0f;

private:
    std::vector<const Hideout::ColorAffinity*> _slots;
    std::vector<AssigneeData> _assigneeData;
    const Hideout::Assignments::IAssignment* _assignment;
    int _totalStrength = 0;
    float _totalMissionCooldownDurationMultiplier = 1.0f;
    float _totalMissionDurationMultiplier = 1.0f;
    float _totalMissionCostMultiplier = 1.0f;
    float _totalHackingTapMultiplierIncrease = 0.0f;
};

} // namespace Vellgate::Crew::Abilities
