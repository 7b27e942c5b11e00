#pragma once
// An evolution of a crew character's level table.

#include "crew/CharacterEvolutionLevel.h"
#include "crew/Evolution.h"

namespace Vellgate::Crew {

class CharacterEvolution final : public Evolution<CharacterEvolutionLevel> {
public:
    using Evolution::Evolution;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CharacterEvolution").Field("_levels", &CharacterEvolution::_levels);
    }
};

} // namespace Vellgate::Crew
