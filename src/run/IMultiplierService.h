#pragma once
// The meta score multiplier: a level that multiplier tokens raise. Each
// run takes scoreMultiplier as its base when it is created and when it
// starts.
//
// The crew's level purchases add their tokens through the crew's view of
// it (Crew::IScoreMultiplierTokens).
//
// Events: multiplierChanged(sender, args) once per AddScoreMultiplierTokens
// call that gained at least one level, with the final level.

#include "crew/IScoreMultiplierTokens.h"
#include "engine/base/Event.h"

namespace Vellgate::Run {

struct MultiplierChangedEventArgs;

class IMultiplierService : public Crew::IScoreMultiplierTokens {
public:
    virtual ~IMultiplierService() = default;
    virtual Engine::EventView<const IMultiplierService&, const MultiplierChangedEventArgs&> multiplierChanged() = 0;
    // The saved level plus the additive score-multiplier bonus effects.
    virtual float scoreMultiplier() const = 0;
    // The saved level.
    virtual int scoreMultiplierCharacters() const = 0;
    virtual int scoreMultiplierTokens() const = 0;
    virtual int scoreMultiplierTokensForNextLevel() const = 0;
    void AddScoreMultiplierTokens(int tokens) override = 0;
    virtual int GetNextScoreMultiplier(int currentMultiplier) const = 0;
};

} // namespace Vellgate::Run
