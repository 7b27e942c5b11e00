#pragma once
// A perk: a chance that milestone vaults are raised a tier (MilestoneVaultUpgradeBonusEffect).

#include "crew/BonusEffectWrapperOf.h"
#include "crew/MilestoneVaultUpgradeBonusEffect.h"
#include "crew/Perk.h"

namespace Vellgate::Crew {

class MilestoneVaultUpgradePerk final
    : public BonusEffectWrapperOf<Perk, MilestoneVaultUpgradePerk, MilestoneVaultUpgradeBonusEffect> {
public:
    static constexpr std::string_view ClassId = "MilestoneVaultUpgradePerk";
    static constexpr std::string_view ValueField = "_upgradeChanceFraction";
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::PlusPercentage;
};

} // namespace Vellgate::Crew
