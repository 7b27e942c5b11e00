/*
 * Joins the Perk base to a float effect through the wrapper template; the class body holds nothing
 * but constants.
 */
#pragma once
// A perk: longer durations of every duration powerup (AllPowerupsDurationBonusEffect).

#include "crew/AllPowerupsDurationBonusEffect.h"
#include "crew/BonusEffectWrapperOf.h"
#include "crew/Perk.h"

namespace Vellgate::Crew {

class AllPowerupDurationPerk final
    : public BonusEffectWrapperOf<Perk, AllPowerupDurationPerk, AllPowerupsDurationBonusEffect> {
public:
    static constexpr std::string_view ClassId = "AllPowerupDurationPerk";
    // The effect takes a fraction: 0.15 gives a text ending in +15%.
    static constexpr std::string_view ValueField = "_durationFractionalIncrease";
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::PlusPercentage;
};

} // namespace Vellgate::Crew
