/*
 * Applies the ability in one pass over the other assignees, with _colors as the record of what has
 * been boosted so far. The lambda counts both tests a colour and records it, so a call to it is
 * never a mere query.
 */
#include "crew/abilities/BuffOtherColorsAbility.h"

#include "crew/abilities/EffectiveAbility.h"
#include "crew/abilities/ExtraColorAbility.h"
#include "crew/abilities/IAble.h"

#include <algorithm>

namespace Vellgate::Crew::Abilities {

namespace {

const Hideout::ColorAffinity* ExtraColorOf(const Hideout::IAssignee* assignee) {
    const auto* able = dynamic_cast<const IAble*>(assignee);
    const EffectiveAbility* effective = able ? able->ability() : nullptr;
    const auto* extra = effective ? dynamic_cast<const ExtraColorAbility*>(effective->ability()) : nullptr;
    return extra ? extra->extraColor() : nullptr;
}

} // namespace

void BuffOtherColorsAbility::ApplyAbility(std::span<AbilityAssigneeData> assigneeData, int mySlotIndex,
                                          float efficiency) const {
    _colors.clear();
    const Hideout::ColorAffinity* mine = assigneeData[static_cast<std::size_t>(mySlotIndex)].color();
    auto counts = [&](const Hideout::ColorAffinity* color) {
        if (!color || color == mine || std::find(_colors.begin(), _colors.end(), color) != _colors.end()) return false;
        _colors.push_back(color);
        return true;
    };
    ForEachOther(assigneeData, mySlotIndex, [&](AbilityAssigneeData& other) {
        // The short circuit matters: once the extra colour counts, the own colour stays
        // unrecorded. A blue assignee with a new extra green uses up green only, and a later blue
        // one still gets its boost.
        if (counts(ExtraColorOf(other.assignee)) || counts(other.color()))
            other.addedStrength += Scaled(static_cast<float>(other.baseStrength()), efficiency);
    });
}

} // namespace Vellgate::Crew::Abilities
