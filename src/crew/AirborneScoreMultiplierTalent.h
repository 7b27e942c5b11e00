#pragma once
// A talent: more score while the runner is in the air (AirborneScoreMultiplierBonusEffect).

#include "crew/AirborneScoreMultiplierBonusEffect.h"
#include "crew/BonusEffectWrapperOf.h"
#include "crew/Talent.h"

namespace Vellgate::Crew {

class AirborneScoreMultiplierTalent final
    : public BonusEffectWrapperOf<Talent, AirborneScoreMultiplierTalent, AirborneScoreMultiplierBonusEffect> {
public:
    static constexpr std::string_view ClassId = "AirborneScoreMultiplierTalent";
    static constexpr std::string_view ValueField = "_scoreMultiplierIncreaseFraction";
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::PlusPercentage;
};

} // namespace Vellgate::Crew
