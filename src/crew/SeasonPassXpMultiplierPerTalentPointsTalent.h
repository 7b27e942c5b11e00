#pragma once
// A talent: a season-pass XP bonus per talent point (SeasonPassXpMultiplierPerTalentPointBonusEffect).
// Its class id lacks the word Per that its class name has: saved ids
// begin with SeasonPassXpMultiplierTalentPointsTalent.

#include "crew/PerTalentPointTalentOf.h"
#include "crew/SeasonPassXpMultiplierPerTalentPointBonusEffect.h"

namespace Vellgate::Crew {

class SeasonPassXpMultiplierPerTalentPointsTalent final
    : public PerTalentPointTalentOf<SeasonPassXpMultiplierPerTalentPointsTalent,
                                    SeasonPassXpMultiplierPerTalentPointBonusEffect> {
public:
    static constexpr std::string_view ClassId = "SeasonPassXpMultiplierTalentPointsTalent";
    static constexpr std::string_view ValueField = "_xpMultiplierFractionPerPoint";
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::PlusPercentage;
};

} // namespace Vellgate::Crew
