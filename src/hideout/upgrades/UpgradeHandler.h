#pragma once
// The ten powerup upgrades of the workshop, one instance for the
// application: the nine durations and the score boost's power, built from
// the catalogue's tier lists in this order (also GetAllUpgrades' order):
// coin magnet, coin multiplier, score boost duration, score boost power,
// double jump, slow fall, shield, drone ride, speed suit, power gloves.
// The drone ride's allowed-hits tiers are sold by the purchase handler but
// build no upgrade.
//
// UnlockFirstLevels (run at construction, and by the inventory's debug
// reset) adds each upgrade's tier 0 to the inventory unless it is owned;
// that raises no onUpgraded and no analytics, as tier 0 is never the next
// tier. Buying a tier goes through the economy's purchase handler, which
// the composition root builds first (its start-up clean-up of the
// inventory has run by then).

#include "hideout/upgrades/Upgrade.h"

#include <memory>
#include <vector>

namespace Vellgate::Hideout::Upgrades {

struct UpgradeItemData;

class UpgradeHandler {
public:
    // Ten upgrades without tiers.
    UpgradeHandler() : UpgradeHandler(nullptr, nullptr, nullptr) {}
    // data: held by the catalogue data for the life of the handler; null
    // builds upgrades without tiers.
    UpgradeHandler(UpgradeItemData* data, std::shared_ptr<IUpgradeInventory> inventory,
                   std::shared_ptr<IUpgradeAnalytics> analytics);

    // The ten upgrades in creation order.
    const std::vector<std::shared_ptr<Upgrade>>& GetAllUpgrades() const { return _all; }
    void UnlockFirstLevels();

    std::shared_ptr<Upgrade> coinMagnetDuration;
    std::shared_ptr<Upgrade> coinMultiplierDuration;
    std::shared_ptr<Upgrade> scoreBoostDuration;
    std::shared_ptr<Upgrade> scoreBoostPower;
    std::shared_ptr<Upgrade> doubleJumpDuration;
    std::shared_ptr<Upgrade> slowFallDuration;
    std::shared_ptr<Upgrade> shieldDuration;
    std::shared_ptr<Upgrade> droneRideDuration;
    std::shared_ptr<Upgrade> speedSuitDuration;
    std::shared_ptr<Upgrade> powerGlovesDuration;

private:
    std::shared_ptr<Upgrade> Add(UpgradeParameters* parameters);

    std::shared_ptr<IUpgradeInventory> _inventory;
    std::shared_ptr<IUpgradeAnalytics> _analytics;
    std::vector<std::shared_ptr<Upgrade>> _all;
};

} // namespace Vellgate::Hideout::Upgrades
