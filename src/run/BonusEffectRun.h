#pragma once
// The run of the moment as the conditional score bonus effects ask it
// (Crew::IBonusEffectRun), answered from the run provider at each question:
// airborne while a run is current and its runner is not grounded, in a lane
// while a run is current and its level's current lane is that lane. With
// no run (or once the provider is gone: runs answers null) both are false.
// Asked on every score fold, so it allocates nothing.

#include "crew/IBonusEffectRun.h"

#include <functional>

namespace Vellgate::Run {

class IRunProvider;

class BonusEffectRun final : public Crew::IBonusEffectRun {
public:
    explicit BonusEffectRun(std::function<IRunProvider*()> runs) : _runs(std::move(runs)) {}

    bool IsRunnerAirborne() const override;
    bool IsRunnerInLane(Character::Lane lane) const override;

private:
    std::function<IRunProvider*()> _runs;
};

} // namespace Vellgate::Run
