#pragma once
// A perk: whole levels added to the meta score multiplier (ScoreMultiplierAdditiveBonusEffect).

#include "crew/BonusEffectWrapperOf.h"
#include "crew/Perk.h"
#include "crew/ScoreMultiplierAdditiveBonusEffect.h"

namespace Vellgate::Crew {

class ScoreMultiplierAdditivePerk final
    : public BonusEffectWrapperOf<Perk, ScoreMultiplierAdditivePerk, ScoreMultiplierAdditiveBonusEffect> {
public:
    static constexpr std::string_view ClassId = "ScoreMultiplierAdditivePerk";
    static constexpr std::string_view ValueField = "_scoreMultiplierIncrease";
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::PlusCount;
};

} // namespace Vellgate::Crew
