#pragma once
// A perk: a chance that coins spawn as five-coins (CoinUpgradeBonusEffect).

#include "crew/BonusEffectWrapperOf.h"
#include "crew/CoinUpgradeBonusEffect.h"
#include "crew/Perk.h"

namespace Vellgate::Crew {

class CoinUpgradePerk final : public BonusEffectWrapperOf<Perk, CoinUpgradePerk, CoinUpgradeBonusEffect> {
public:
    static constexpr std::string_view ClassId = "CoinUpgradePerk";
    static constexpr std::string_view ValueField = "_chanceToUpgradeCoins";
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::PlusPercentage;
};

} // namespace Vellgate::Crew
