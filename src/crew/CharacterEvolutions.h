#pragma once
// A crew character's level table (a data asset). Characters use its first
// evolution only: level L is row L - 1 of evolution 1, from 1 to that
// evolution's row count; their stars come from the level (one per 10).

#include "crew/CharacterEvolution.h"
#include "crew/Evolutions.h"

namespace Vellgate::Crew {

class CharacterEvolutions final : public Evolutions<CharacterEvolution, CharacterEvolutionLevel> {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CharacterEvolutions").Field("_evolutions", &CharacterEvolutions::_evolutions);
    }
};

} // namespace Vellgate::Crew
