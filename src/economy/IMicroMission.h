#pragma once
// One micro mission of a run, as the run reads it when it succeeds: its
// reward and the bonus applied to that reward.

namespace Vellgate::Economy {

class Loot;

class IMicroMission {
public:
    virtual ~IMicroMission() = default;
    virtual const Loot& reward() const = 0;
    // Above 0 when a bonus raised the reward.
    virtual float appliedBonus() const = 0;
};

} // namespace Vellgate::Economy
