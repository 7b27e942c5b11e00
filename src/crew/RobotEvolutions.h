#pragma once
// A robot's level table (a data asset); robots read its first evolution.

#include "crew/Evolutions.h"
#include "crew/RobotEvolution.h"

namespace Vellgate::Crew {

class RobotEvolutions final : public Evolutions<RobotEvolution, RobotEvolutionLevel> {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("RobotEvolutions").Field("_evolutions", &RobotEvolutions::_evolutions);
    }
};

} // namespace Vellgate::Crew
