#pragma once
// A season-pass XP bonus of a fraction per talent point.

#include "crew/PerTalentPointBonusEffect.h"
#include "crew/SeasonPassXpMultiplierBonusEffect.h"

namespace Vellgate::Crew {

class SeasonPassXpMultiplierPerTalentPointBonusEffect final
    : public PerTalentPointBonusEffect<SeasonPassXpMultiplierBonusEffect> {
public:
    using PerTalentPointBonusEffect::PerTalentPointBonusEffect;
    std::string ToString() const override {
        return Text("XP multiplier bonus: +{0:P0} (Increases with talents)", current());
    }
};

} // namespace Vellgate::Crew
