#pragma once
// What the coin multiplier's wave needs of the run, seen from below it:
// the runner's depth on the track, the normalized game speed and the run's
// clock (its time and scale). The run answers it
// (run/level/CoinMultiplierContext).

namespace Vellgate::Interactables {

class ICoinMultiplierContext {
public:
    virtual ~ICoinMultiplierContext() = default;
    // The runner's world z; 0 without a runner.
    virtual float runnerWorldZ() const = 0;
    virtual float normalizedSpeed() const = 0;
    // The run clock's game seconds and its current scale.
    virtual float gameTime() const = 0;
    virtual float gameTimeScale() const = 0;
};

} // namespace Vellgate::Interactables
