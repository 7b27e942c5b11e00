#pragma once
// The run of the moment as the conditional score bonus effects see it. The
// run answers it (Run::BonusEffectRun, over the run provider); between runs
// both answers are false.

#include "crew/BonusEffectLanes.h"

namespace Vellgate::Crew {

class IBonusEffectRun {
public:
    virtual ~IBonusEffectRun() = default;
    // A run is current and its runner does not touch the ground.
    virtual bool IsRunnerAirborne() const = 0;
    // A run is current and its level's current lane is lane.
    virtual bool IsRunnerInLane(Run::Character::Lane lane) const = 0;
};

} // namespace Vellgate::Crew
