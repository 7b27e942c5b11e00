#pragma once
// The CoinMultiplier powerup: a duration powerup. Each start and restart
// sets count, the level the coin multiplier updater applies to coins.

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

private:
    int _count = 0;
};

} // namespace Vellgate::Interactables
