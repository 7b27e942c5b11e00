#pragma once
// The chance that a vault paid at a distance milestone is raised one tier.

#include "crew/BonusEffect.h"

namespace Vellgate::Crew {

class MilestoneVaultUpgradeBonusEffect final : public BonusEffect<float> {
public:
    MilestoneVaultUpgradeBonusEffect(float upgradeChanceFraction, std::string analyticsName)
        : BonusEffect(upgradeChanceFraction, std::move(analyticsName)) {}

    float upgradeChanceFraction() const { return value(); }
    std::string ToString() const override {
        return Text("Chance to upgrade vaults received at milestones: {0:P0}", value());
    }
};

} // namespace Vellgate::Crew
