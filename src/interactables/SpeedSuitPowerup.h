#pragma once
// The SpeedSuit powerup: a duration powerup. Its own effects arrive with the
// powerup kinds; the life cycle, duration and infinite period are shared.
// The suit absorbs fatal hits: OnHit uses one of its remaining hits
// (hitsPerActivation at each start) and ends it when it had at most one.

#include "interactables/DurationPowerupOf.h"

namespace Vellgate::Interactables {

class SpeedSuitPowerup : public DurationPowerupOf<SpeedSuitPowerup> {
public:
    static constexpr const char* className = "SpeedSuitPowerup";
    using DurationPowerupOf<SpeedSuitPowerup>::DurationPowerupOf;

    int hitsPerActivation = 1;
    int remainingHits() const { return _remainingHits; }

    void OnHit() {
        const int had = _remainingHits;
        if (_remainingHits > 0) --_remainingHits;
        if (had <= 1) End();
    }

protected:
    void OnStarted() override {
        DurationPowerupOf<SpeedSuitPowerup>::OnStarted();
        _remainingHits = hitsPerActivation;
    }

private:
    int _remainingHits = 1;
};

} // namespace Vellgate::Interactables
