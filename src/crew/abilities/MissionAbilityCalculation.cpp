/*
 * Runs the whole mission calculation inside the constructor, so a finished object already holds
 * its totals. The base class first receives the assignees, the slot colours and a strength
 * selector; this class then adds colour bonuses, applies abilities and sets the duration base.
 * Finalize comes last because it draws the totals from what the earlier steps stored.
 */
#include "crew/abilities/MissionAbilityCalculation.h"

#include "core/util/NumberExtensions.h"
#include "crew/abilities/ColorAffinityExtensions.h"
#include "hideout/AssigneeExtensions.h"
#include "hideout/IMissionAssignee.h"
#include "hideout/MissionRoomUpgrade.h"

#include <algorithm>

namespace Vellgate::Crew::Abilities {

namespace {

// The colour bonus is half the mission strength.
constexpr float ColorBonusFactor = 0.5f;

// The boost is captured by value, so the selector stays valid after this function has returned.
AbilityCalculation::StrengthSelector MissionPowerAt(float powerBoost) {
    return [powerBoost](const Hideout::IAssignee& assignee) {
        const auto* mission = dynamic_cast<const Hideout::IMissionAssignee*>(&assignee);
        return mission ? Hideout::AssigneeExtensions::GetMissionPower(*mission, powerBoost) : 0;
    };
}

} // namespace

MissionAbilityCalculation::MissionAbilityCalculation(std::span<Hideout::IAssignee* const> assignees,
                                                     const Hideout::Assignments::IAssignment* missionAssignment,
                                                     std::vector<const Hideout::ColorAffinity*> slotColors,
                                                     const Hideout::MissionRoomUpgrade* currentUpgrade)
    : AbilityCalculation(assignees, missionAssignment, std::move(slotColors),
                         MissionPowerAt(currentUpgrade ? currentUpgrade->powerBoost() : 0.0f)) {
    std::span<AssigneeData> data = assigneeData();
    for (std::size_t i = 0; i < data.size(); ++i) {
        // slotColors was moved into the base class, so the colours are read back through slots(),
        // where index i belongs to the assignee at i.
        if (data[i].empty() || !ColorAffinityExtensions::Matches(slots()[i], data[i].assignee)) continue;
        data[i].colorStrength = GetColorBonus(data[i].baseStrength());
    }
    ApplyAbilities();
    const float reduction = currentUpgrade ? currentUpgrade->missionDurationReduction() : 0.0f;
    // The reduction is in per cent: 25 gives 0.75, while 120 would give -0.2 and is held at 0.
    _baseMissionDurationMultiplier = std::max(0.0f, 1.0f + reduction * -0.01f);
    Finalize();
}

int MissionAbilityCalculation::GetColorBonus(int strength) {
    return Core::Util::NumberExtensions::RoundToInt(static_cast<float>(strength) * ColorBonusFactor);
}

} // namespace Vellgate::Crew::Abilities
