#pragma once
// An ability that gives its holder a second colour: the holder also matches
// the slots (and the colour rules of other abilities) of its extra colour.
// It adds nothing to the strength itself.

#include "crew/abilities/Ability.h"

namespace Vellgate::Hideout {
class ColorAffinity;
}

namespace Vellgate::Crew::Abilities {

class ExtraColorAbility final : public Ability {
public:
    Hideout::ColorAffinity* _extraColor = nullptr;

    const Hideout::ColorAffinity* extraColor() const { return _extraColor; }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("ExtraColorAbility").template Base<Ability>().Field("_extraColor", &ExtraColorAbility::_extraColor);
    }
};

} // namespace Vellgate::Crew::Abilities
