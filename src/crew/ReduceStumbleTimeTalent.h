#pragma once
// A talent: a shorter danger time after a stumble (ReduceStumbleTimeBonusEffect).

#include "crew/BonusEffectWrapperOf.h"
#include "crew/ReduceStumbleTimeBonusEffect.h"
#include "crew/Talent.h"

namespace Vellgate::Crew {

class ReduceStumbleTimeTalent final
    : public BonusEffectWrapperOf<Talent, ReduceStumbleTimeTalent, ReduceStumbleTimeBonusEffect> {
public:
    static constexpr std::string_view ClassId = "ReduceStumbleTimeTalent";
    static constexpr std::string_view ValueField = "_stumbleTimeFractionalReduction";
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::None;
};

} // namespace Vellgate::Crew
