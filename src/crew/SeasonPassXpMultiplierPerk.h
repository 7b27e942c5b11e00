/*
 * A perk made of declarations only, which fixes its effect type and how its value is named and
 * shown.
 */
#pragma once
// A perk: a season-pass XP bonus (SeasonPassXpMultiplierBonusEffect).

#include "crew/BonusEffectWrapperOf.h"
#include "crew/Perk.h"
#include "crew/SeasonPassXpMultiplierBonusEffect.h"

namespace Vellgate::Crew {

class SeasonPassXpMultiplierPerk final
    : public BonusEffectWrapperOf<Perk, SeasonPassXpMultiplierPerk, SeasonPassXpMultiplierBonusEffect> {
public:
    static constexpr std::string_view ClassId = "SeasonPassXpMultiplierPerk";
    // Holds the fraction the effect calls multiplierFractionalIncrease: 0.25 is a bonus of 25 %.
    static constexpr std::string_view ValueField = "_xpMultiplierIncreaseFraction";
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::PlusPercentage;
};

} // namespace Vellgate::Crew
