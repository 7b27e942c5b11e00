#pragma once
// One boost per distinct colour other than mine: each other filled slot in
// index order tries its ability's extra colour first (ExtraColorAbility),
// then its own colour; a colour not mine and not yet counted gives that
// assignee round(efficiency × its strength). So each foreign colour boosts
// the first assignee that brings it, and no assignee is boosted twice.

#include "crew/abilities/Ability.h"

#include <vector>

namespace Vellgate::Crew::Abilities {

class BuffOtherColorsAbility final : public Ability {
public:
    void ApplyAbility(std::span<AbilityAssigneeData> assigneeData, int mySlotIndex, float efficiency) const override;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("BuffOtherColorsAbility").template Base<Ability>();
    }

private:
    // The colours counted in the calculation being applied; cleared at
    // each application (calculations never run at the same time).
    mutable std::vector<const Hideout::ColorAffinity*> _colors;
};

} // namespace Vellgate::Crew::Abilities
