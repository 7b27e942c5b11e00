/*
 * Boosts teammates of the holder's colour and writes the matching description texts. ApplyAbility
 * takes the colour from my slot's record, while the descriptions take it from the assignee passed
 * in, so they work without a calculation.
 */
#include "crew/abilities/BuffOthersWithSameColorAbility.h"

#include "crew/abilities/AbilityAssigneeFilterGroup.h"
#include "crew/abilities/ColorAffinityExtensions.h"
#include "engine/base/TextFormat.h"
#include "hideout/ColorAffinity.h"

namespace Vellgate::Crew::Abilities {

namespace {

// Gives an empty name when the assignee is null, has no colour interface or has no colour; the
// description is then still formatted, with nothing in the colour's place.
std::string ColorName(const Ability::TextLookup& text, const Hideout::IAssignee* assignee) {
    const auto* colored = dynamic_cast<const Hideout::IColorAffinity*>(assignee);
    const Hideout::ColorAffinity* color = colored ? colored->colorAffinity() : nullptr;
    return color ? text(color->displayName) : std::string();
}

} // namespace

std::string BuffOthersWithSameColorAbility::GetDescription(const TextLookup& text,
                                                           const Hideout::IAssignee* assignee) const {
    return Engine::Format(text(_description), ColorName(text, assignee));
}

std::string BuffOthersWithSameColorAbility::GetDescriptionWithEfficiency(const TextLookup& text,
                                                                         const Hideout::IAssignee* assignee,
                                                                         float efficiency) const {
    return Engine::Format(text(_descriptionWithEfficiency), ColorName(text, assignee), EfficiencyText(efficiency));
}

void BuffOthersWithSameColorAbility::ApplyAbility(std::span<AbilityAssigneeData> assigneeData, int mySlotIndex,
                                                  float efficiency) const {
    const Hideout::ColorAffinity* mine = assigneeData[static_cast<std::size_t>(mySlotIndex)].color();
    ForEachOther(assigneeData, mySlotIndex, [&](AbilityAssigneeData& other) {
        // The filter is asked before the colour, and a refusal ends only this assignee's turn,
        // since the return leaves the lambda and not ApplyAbility.
        if (_assigneeFilter && !_assigneeFilter->ShouldAffect(other.assignee)) return;
        // Matches also accepts the other's extra colour, and a null mine matches nobody, so a
        // holder without a colour boosts no one.
        if (ColorAffinityExtensions::Matches(mine, other.assignee))
            other.addedStrength += Scaled(static_cast<float>(other.baseStrength()), efficiency);
    });
}

} // namespace Vellgate::Crew::Abilities
