/*
 * Offers the same season-pass XP effect as SeasonPassXpMultiplierPerk, but as a talent.
 */
#pragma once
// A talent: a season-pass XP bonus (SeasonPassXpMultiplierBonusEffect).

#include "crew/BonusEffectWrapperOf.h"
#include "crew/SeasonPassXpMultiplierBonusEffect.h"
#include "crew/Talent.h"

namespace Vellgate::Crew {

class SeasonPassXpMultiplierTalent final
    : public BonusEffectWrapperOf<Talent, SeasonPassXpMultiplierTalent, SeasonPassXpMultiplierBonusEffect> {
public:
    static constexpr std::string_view ClassId = "SeasonPassXpMultiplierTalent";
    // This fraction is the whole bonus, unlike the one in
    // SeasonPassXpMultiplierPerTalentPointsTalent, which is an amount per talent point.
    static constexpr std::string_view ValueField = "_xpMultiplierIncreaseFraction";
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::PlusPercentage;
};

} // namespace Vellgate::Crew
