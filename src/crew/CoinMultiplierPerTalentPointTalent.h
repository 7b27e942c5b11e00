/*
 * Pairs the per-point coin effect with the talent template and supplies the constants that
 * describe it.
 */
#pragma once
// A talent: a run-end coin bonus per talent point (CoinMultiplierPerTalentPointBonusEffect).

#include "crew/CoinMultiplierPerTalentPointBonusEffect.h"
#include "crew/PerTalentPointTalentOf.h"

namespace Vellgate::Crew {

class CoinMultiplierPerTalentPointTalent final
    : public PerTalentPointTalentOf<CoinMultiplierPerTalentPointTalent, CoinMultiplierPerTalentPointBonusEffect> {
public:
    static constexpr std::string_view ClassId = "CoinMultiplierPerTalentPointTalent";
    // Holds the fraction for one talent point, not the total that the effect's text takes from
    // current().
    static constexpr std::string_view ValueField = "_multiplierIncreasePerPoint";
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::PlusPercentage;
};

} // namespace Vellgate::Crew
