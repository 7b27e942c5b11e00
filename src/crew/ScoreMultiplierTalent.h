/*
 * Pairs the talent kind with the same permanent effect that ScoreMultiplierPerk uses, through
 * declarations only.
 */
#pragma once
// A talent: a permanent score multiplier bonus (PermanentScoreMultiplierBonusEffect).

#include "crew/BonusEffectWrapperOf.h"
#include "crew/PermanentScoreMultiplierBonusEffect.h"
#include "crew/Talent.h"

namespace Vellgate::Crew {

class ScoreMultiplierTalent final
    : public BonusEffectWrapperOf<Talent, ScoreMultiplierTalent, PermanentScoreMultiplierBonusEffect> {
public:
    static constexpr std::string_view ClassId = "ScoreMultiplierTalent";
    // The perk uses the same field name; the effect itself calls this number
    // multiplierFractionalIncrease.
    static constexpr std::string_view ValueField = "_scoreMultiplierIncreaseFraction";
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::PlusPercentage;
};

} // namespace Vellgate::Crew
