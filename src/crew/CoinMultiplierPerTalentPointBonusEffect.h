#pragma once
// A run-end coin bonus of a fraction per talent point.

#include "crew/CoinMultiplierBonusEffect.h"
#include "crew/PerTalentPointBonusEffect.h"

namespace Vellgate::Crew {

class CoinMultiplierPerTalentPointBonusEffect final : public PerTalentPointBonusEffect<CoinMultiplierBonusEffect> {
public:
    using PerTalentPointBonusEffect::PerTalentPointBonusEffect;
    std::string ToString() const override {
        return Text("Coin multiplier bonus: +{0:P0} (Increases with talents)", current());
    }
};

} // namespace Vellgate::Crew
