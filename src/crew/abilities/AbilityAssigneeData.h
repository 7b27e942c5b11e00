#pragma once
// One filled slot of an ability calculation: the assignee, its base
// strength (the calculation's selector), the colour bonus, what abilities
// add, and the multipliers and tap increase its own ability sets. Every
// ability reads baseStrength (base plus colour) and writes only what it
// adds, so the result does not depend on the order the slots are applied.
// An empty slot has no assignee.

#include "hideout/IAssignee.h"
#include "hideout/IColorAffinity.h"

namespace Vellgate::Hideout {
class ColorAffinity;
class IAssignee;
} // namespace Vellgate::Hideout

namespace Vellgate::Crew::Abilities {

class AbilityAssigneeData {
public:
    Hideout::IAssignee* assignee = nullptr;
    int _baseStrength = 0;
    int colorStrength = 0;
    int addedStrength = 0;
    float missionCostMultiplier = 1.0f;
    float missionDurationMultiplier = 1.0f;
    float missionCooldownDurationMultiplier = 1.0f;
    float playerHackingTapMultiplierIncrease = 0.0f;

    bool empty() const { return assignee == nullptr; }
    int baseStrength() const { return _baseStrength + colorStrength; }
    int totalAssigneeStrength() const { return _baseStrength + colorStrength + addedStrength; }
    // The assignee's own colour; null without one.
    const Hideout::ColorAffinity* color() const {
        const auto* colored = dynamic_cast<const Hideout::IColorAffinity*>(assignee);
        return colored ? colored->colorAffinity() : nullptr;
    }
};

} // namespace Vellgate::Crew::Abilities
