#pragma once
// Where the score-multiplier tokens a bought level grants go: the meta
// score multiplier of the run (Run::IMultiplierService derives from this),
// seen from the crew below it.

namespace Vellgate::Crew {

class IScoreMultiplierTokens {
public:
    virtual ~IScoreMultiplierTokens() = default;
    virtual void AddScoreMultiplierTokens(int tokens) = 0;
};

} // namespace Vellgate::Crew
