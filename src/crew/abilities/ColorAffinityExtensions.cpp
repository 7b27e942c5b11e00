/*
 * Tests a colour against an assignee in two steps, extra colour first and own colour second, and
 * stops at the first hit. Colours are compared by address, so two assets that look alike are still
 * different colours.
 */
#include "crew/abilities/ColorAffinityExtensions.h"

#include "crew/abilities/EffectiveAbility.h"
#include "crew/abilities/ExtraColorAbility.h"
#include "crew/abilities/IAble.h"
#include "hideout/IAssignee.h"
#include "hideout/IColorAffinity.h"

namespace Vellgate::Crew::Abilities {

bool ColorAffinityExtensions::Matches(const Hideout::ColorAffinity* color, const Hideout::IAssignee* assignee) {
    const Hideout::ColorAffinity* matched = nullptr;
    return Matches(color, assignee, matched);
}

bool ColorAffinityExtensions::Matches(const Hideout::ColorAffinity* color, const Hideout::IAssignee* assignee,
                                      const Hideout::ColorAffinity*& matchedColor) {
    // Reset ahead of the early return, so a caller reusing its variable never sees the match of a
    // previous call.
    matchedColor = nullptr;
    if (!color || !assignee) return false;
    if (const auto* able = dynamic_cast<const IAble*>(assignee)) {
        const EffectiveAbility* effective = able->ability();
        const auto* extra = effective ? dynamic_cast<const ExtraColorAbility*>(effective->ability()) : nullptr;
        // The wanted colour is known to be non-null here, so an ability whose extra colour is
        // unset cannot match by accident.
        if (extra && extra->extraColor() == color) {
            matchedColor = extra->extraColor();
            return true;
        }
    }
    const auto* colored = dynamic_cast<const Hideout::IColorAffinity*>(assignee);
    if (colored && colored->colorAffinity() == color) {
        matchedColor = color;
        return true;
    }
    return false;
}

} // namespace Vellgate::Crew::Abilities
