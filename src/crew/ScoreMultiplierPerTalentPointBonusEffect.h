#pragma once
// A score multiplier bonus of a fraction per talent point.

#include "crew/PerTalentPointBonusEffect.h"
#include "crew/ScoreMultiplierBonusEffect.h"

namespace Vellgate::Crew {

class ScoreMultiplierPerTalentPointBonusEffect final : public PerTalentPointBonusEffect<ScoreMultiplierBonusEffect> {
public:
    using PerTalentPointBonusEffect::PerTalentPointBonusEffect;
    std::string ToString() const override {
        return Text("Score multiplier bonus: +{0:P0} (Increases with talents)", current());
    }
};

} // namespace Vellgate::Crew
