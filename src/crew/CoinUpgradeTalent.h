#pragma once
// A talent: a chance that coins spawn as five-coins (CoinUpgradeBonusEffect).

#include "crew/BonusEffectWrapperOf.h"
#include "crew/CoinUpgradeBonusEffect.h"
#include "crew/Talent.h"

namespace Vellgate::Crew {

class CoinUpgradeTalent final : public BonusEffectWrapperOf<Talent, CoinUpgradeTalent, CoinUpgradeBonusEffect> {
public:
    static constexpr std::string_view ClassId = "CoinUpgradeTalent";
    static constexpr std::string_view ValueField = "_chanceToUpgradeCoins";
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::PlusPercentage;
};

} // namespace Vellgate::Crew
