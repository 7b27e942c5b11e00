#pragma once
// The CoinMultiplier powerup: a duration powerup. Each start and restart
// sets count (its stacks) to 1: the level the coin multiplier updater
// applies to coins, and one less than the milestones' coin multiplier.

#include "interactables/DurationPowerupOf.h"

namespace Vellgate::Interactables {

class CoinMultiplierPowerup : public DurationPowerupOf<CoinMultiplierPowerup> {
public:
    static constexpr const char* className = "CoinMultiplierPowerup";
    using DurationPowerupOf<CoinMultiplierPowerup>::DurationPowerupOf;

    int count() const { return _count; }

protected:
    void OnStarted() override {
        _count = 1;
        DurationPowerupOf<CoinMultiplierPowerup>::OnStarted();
    }

    // Protected so that a kind that stacks can raise it as it starts.
    int _count = 0;
};

} // namespace Vellgate::Interactables
