#pragma once
// An ability an assignee brings to an assignment: a designer data asset of
// one of a fixed set of kinds (NoAbility, ExtraColorAbility, ...), applied
// at the efficiency of the assignee's tier (EffectiveAbility).
//
// Least form: the kinds and the icon; the texts and the effect on a team's
// strength join with the ability calculation.

#include <string>

namespace Vellgate::Crew::Abilities {

class Ability {
public:
    virtual ~Ability() = 0;

    // The ability's icon (a sprite path).
    std::string _icon;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("Ability").Field("_icon", &Ability::_icon);
    }
};

inline Ability::~Ability() = default;

} // namespace Vellgate::Crew::Abilities
