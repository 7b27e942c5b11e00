#include "hideout/upgrades/UpgradeHandler.h"

namespace Vellgate::Hideout::Upgrades {

UpgradeHandler::UpgradeHandler(const Data& data) {
    coinMagnetDuration = Add(data.coinMagnetDuration);
    coinMultiplierDuration = Add(data.coinMultiplierDuration);
    scoreBoostDuration = Add(data.scoreBoostDuration);
    scoreBoostPower = Add(data.scoreBoostPower);
    doubleJumpDuration = Add(data.doubleJumpDuration);
    slowFallDuration = Add(data.slowFallDuration);
    shieldDuration = Add(data.shieldDuration);
    droneRideDuration = Add(data.droneRideDuration);
    speedSuitDuration = Add(data.speedSuitDuration);
    powerGlovesDuration = Add(data.powerGlovesDuration);
}

std::shared_ptr<Upgrade> UpgradeHandler::Add(const Tiers& tiers) {
    auto upgrade = std::make_shared<Upgrade>(tiers.values, tiers.owned);
    upgrade->tierItems = tiers.items;
    _all.push_back(upgrade);
    return upgrade;
}

} // namespace Vellgate::Hideout::Upgrades
