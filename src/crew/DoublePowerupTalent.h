#pragma once
// A talent: a chance of a second powerup with each powerup pickup (DoublePowerupBonusEffect).

#include "crew/BonusEffectWrapperOf.h"
#include "crew/DoublePowerupBonusEffect.h"
#include "crew/Talent.h"

namespace Vellgate::Crew {

class DoublePowerupTalent final : public BonusEffectWrapperOf<Talent, DoublePowerupTalent, DoublePowerupBonusEffect> {
public:
    static constexpr std::string_view ClassId = "DoublePowerupTalent";
    static constexpr std::string_view ValueField = "_chanceToDoublePowerup";
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::PlusPercentage;
};

} // namespace Vellgate::Crew
