/*
 * Declares no behaviour of its own: the class hands its base, itself and its effect type to
 * BonusEffectWrapperOf and adds three compile-time constants.
 */
#pragma once
// A talent: faster speed steps in normal runs (AccelerationIncreaseBonusEffect).

#include "crew/AccelerationIncreaseBonusEffect.h"
#include "crew/BonusEffectWrapperOf.h"
#include "crew/Talent.h"

namespace Vellgate::Crew {

class AccelerationIncreaseTalent final
    : public BonusEffectWrapperOf<Talent, AccelerationIncreaseTalent, AccelerationIncreaseBonusEffect> {
public:
    // This class is still incomplete while its base is instantiated.
    static constexpr std::string_view ClassId = "AccelerationIncreaseTalent";
    static constexpr std::string_view ValueField = "_accelerationFractionalIncrease";
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::None;
};

} // namespace Vellgate::Crew
