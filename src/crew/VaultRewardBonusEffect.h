#pragma once
// The fraction added to a vault's loot budget.

#include "crew/BonusEffect.h"

namespace Vellgate::Crew {

class VaultRewardBonusEffect final : public BonusEffect<float> {
public:
    VaultRewardBonusEffect(float vaultRewardFractionalIncrease, std::string analyticsName)
        : BonusEffect(vaultRewardFractionalIncrease, std::move(analyticsName)) {}

    float vaultRewardFractionalIncrease() const { return value(); }
    std::string ToString() const override { return Text("Vault rewards: +{0:P0}", value()); }
};

} // namespace Vellgate::Crew
