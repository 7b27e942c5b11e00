#pragma once
// An evolution of a robot's level table.

#include "crew/Evolution.h"
#include "crew/RobotEvolutionLevel.h"

namespace Vellgate::Crew {

class RobotEvolution final : public Evolution<RobotEvolutionLevel> {
public:
    using Evolution::Evolution;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("RobotEvolution").Field("_levels", &RobotEvolution::_levels);
    }
};

} // namespace Vellgate::Crew
