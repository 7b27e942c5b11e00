/*
 * Supplies the base template with a perk class, its effect type and three constants, and adds no
 * behaviour of its own.
 */
#pragma once
// A perk: a permanent score multiplier bonus (PermanentScoreMultiplierBonusEffect).

#include "crew/BonusEffectWrapperOf.h"
#include "crew/Perk.h"
#include "crew/PermanentScoreMultiplierBonusEffect.h"

namespace Vellgate::Crew {

class ScoreMultiplierPerk final
    : public BonusEffectWrapperOf<Perk, ScoreMultiplierPerk, PermanentScoreMultiplierBonusEffect> {
public:
    static constexpr std::string_view ClassId = "ScoreMultiplierPerk";
    static constexpr std::string_view ValueField = "_scoreMultiplierIncreaseFraction";
    // The value is a fraction, 0.1 adding 10 %, so its form is a percentage and not a count.
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::PlusPercentage;
};

} // namespace Vellgate::Crew
