/*
 * Declares a talent entirely by its template arguments and constants, with the double token effect
 * as the thing it wraps.
 */
#pragma once
// A talent: a chance that tokens are worth 2 (DoubleTokenChanceBonusEffect).

#include "crew/BonusEffectWrapperOf.h"
#include "crew/DoubleTokenChanceBonusEffect.h"
#include "crew/Talent.h"

namespace Vellgate::Crew {

class DoubleTokenChanceTalent final
    : public BonusEffectWrapperOf<Talent, DoubleTokenChanceTalent, DoubleTokenChanceBonusEffect> {
public:
    static constexpr std::string_view ClassId = "DoubleTokenChanceTalent";
    static constexpr std::string_view ValueField = "_chanceToDoubleToken";
    // The chance is a float fraction, so its size is written as a percentage with a plus sign.
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::PlusPercentage;
};

} // namespace Vellgate::Crew
