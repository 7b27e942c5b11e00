/*
 * Ties the coin bag effect to the perk base through template arguments and three constants; the
 * class adds no state or methods of its own.
 */
#pragma once
// A perk: larger coin bags (CoinBagMultiplierBonusEffect).

#include "crew/BonusEffectWrapperOf.h"
#include "crew/CoinBagMultiplierBonusEffect.h"
#include "crew/Perk.h"

namespace Vellgate::Crew {

class CoinBagMultiplierPerk final
    : public BonusEffectWrapperOf<Perk, CoinBagMultiplierPerk, CoinBagMultiplierBonusEffect> {
public:
    static constexpr std::string_view ClassId = "CoinBagMultiplierPerk";
    static constexpr std::string_view ValueField = "_coinBagMultiplierIncreaseFraction";
    // The value is a fraction, hence the percentage form.
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::PlusPercentage;
};

} // namespace Vellgate::Crew
