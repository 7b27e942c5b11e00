/*
 * Connects the talent kind to the speed suit's score-boost effect through template arguments and
 * constants, with no code of its own.
 */
#pragma once
// A talent: faster score-boost steps while the speed suit runs (SpeedSuitScoreMultiplierIncreaseBonusEffect).

#include "crew/BonusEffectWrapperOf.h"
#include "crew/SpeedSuitScoreMultiplierIncreaseBonusEffect.h"
#include "crew/Talent.h"

namespace Vellgate::Crew {

class SpeedSuitScoreMultiplierIncreaseTalent final
    : public BonusEffectWrapperOf<Talent, SpeedSuitScoreMultiplierIncreaseTalent,
                                  SpeedSuitScoreMultiplierIncreaseBonusEffect> {
public:
    static constexpr std::string_view ClassId = "SpeedSuitScoreMultiplierIncreaseTalent";
    static constexpr std::string_view ValueField = "_multiplierSpawnRateFractionalIncrease";
    // A fraction, so 0.2 stands for 20 %; the suit's extra lives are whole numbers and use
    // PlusCount instead.
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::PlusPercentage;
};

} // namespace Vellgate::Crew
