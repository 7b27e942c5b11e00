/*
 * Binds the vault reward effect to the perk side of the shared wrapper template, passing itself as
 * an argument and adding three compile-time constants but no state.
 */
#pragma once
// A perk: larger vault rewards (VaultRewardBonusEffect).

#include "crew/BonusEffectWrapperOf.h"
#include "crew/Perk.h"
#include "crew/VaultRewardBonusEffect.h"

namespace Vellgate::Crew {

class VaultRewardPerk final : public BonusEffectWrapperOf<Perk, VaultRewardPerk, VaultRewardBonusEffect> {
public:
    static constexpr std::string_view ClassId = "VaultRewardPerk";
    static constexpr std::string_view ValueField = "_vaultRewardFractionalIncrease";
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::PlusPercentage;
};

} // namespace Vellgate::Crew
