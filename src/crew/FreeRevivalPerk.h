/*
 * Adds no logic of its own: it hands itself and its effect class to the wrapper base and supplies
 * three compile-time constants.
 */
#pragma once
// A perk: free revives per run (FreeReviveBonusEffect).

#include "crew/BonusEffectWrapperOf.h"
#include "crew/FreeReviveBonusEffect.h"
#include "crew/Perk.h"

namespace Vellgate::Crew {

class FreeRevivalPerk final : public BonusEffectWrapperOf<Perk, FreeRevivalPerk, FreeReviveBonusEffect> {
public:
    static constexpr std::string_view ClassId = "FreeRevivalPerk";
    static constexpr std::string_view ValueField = "_freeRevivesPerRun";
    // Count shows the bare number, so one revive reads "1" rather than "+1".
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::Count;
};

} // namespace Vellgate::Crew
