#pragma once
// A perk: extra hits the speed suit absorbs (SpeedSuitExtraLifeBonusEffect).

#include "crew/BonusEffectWrapperOf.h"
#include "crew/Perk.h"
#include "crew/SpeedSuitExtraLifeBonusEffect.h"

namespace Vellgate::Crew {

class SpeedSuitExtraLifePerk final
    : public BonusEffectWrapperOf<Perk, SpeedSuitExtraLifePerk, SpeedSuitExtraLifeBonusEffect> {
public:
    static constexpr std::string_view ClassId = "SpeedSuitExtraLifePerk";
    static constexpr std::string_view ValueField = "_extraLives";
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::PlusCount;
};

} // namespace Vellgate::Crew
