#pragma once
// The meta score multiplier as the run reads it: each run takes
// scoreMultiplier as its base when it is created and when it starts.
// Least form: the multiplier issue adds the levels, tokens and events.

namespace Vellgate::Run {

class IMultiplierService {
public:
    virtual ~IMultiplierService() = default;
    // The saved level plus the additive score-multiplier bonus effects.
    virtual float scoreMultiplier() const = 0;
};

} // namespace Vellgate::Run
