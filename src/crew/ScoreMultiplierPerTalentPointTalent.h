/*
 * Ties a talent to its bonus effect through template arguments and constants alone.
 */
#pragma once
// A talent: a score multiplier bonus per talent point (ScoreMultiplierPerTalentPointBonusEffect).

#include "crew/PerTalentPointTalentOf.h"
#include "crew/ScoreMultiplierPerTalentPointBonusEffect.h"

namespace Vellgate::Crew {

class ScoreMultiplierPerTalentPointTalent final
    : public PerTalentPointTalentOf<ScoreMultiplierPerTalentPointTalent, ScoreMultiplierPerTalentPointBonusEffect> {
public:
    // Literal text, so renaming the class leaves it unchanged; saved ids begin with the class id
    // and must keep matching.
    static constexpr std::string_view ClassId = "ScoreMultiplierPerTalentPointTalent";
    static constexpr std::string_view ValueField = "_multiplierIncreasePerPoint";
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::PlusPercentage;
};

} // namespace Vellgate::Crew
