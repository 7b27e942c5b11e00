#pragma once
// Whether an assignee matches a colour (of a mission slot, or the colour
// rule of an ability): its ability's extra colour (ExtraColorAbility) or
// else its own colour affinity is that colour. No colour and no assignee
// match nothing; matchedColor is the colour that matched, null otherwise.
//
// Beside the abilities because the rule reads them (the hideout below the
// crew holds the colours and the assignees).

namespace Vellgate::Hideout {
class ColorAffinity;
class IAssignee;
} // namespace Vellgate::Hideout

namespace Vellgate::Crew::Abilities {

class ColorAffinityExtensions {
public:
    ColorAffinityExtensions() = delete;

    static bool Matches(const Hideout::ColorAffinity* color, const Hideout::IAssignee* assignee);
    static bool Matches(const Hideout::ColorAffinity* color, const Hideout::IAssignee* assignee,
                        const Hideout::ColorAffinity*& matchedColor);
};

} // namespace Vellgate::Crew::Abilities
