#pragma once
// The ability of an assignee that has none: it changes nothing.

#include "crew/abilities/Ability.h"

namespace Vellgate::Crew::Abilities {

class NoAbility final : public Ability {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("NoAbility").template Base<Ability>();
    }
};

} // namespace Vellgate::Crew::Abilities
