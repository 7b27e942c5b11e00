/*
 * Builds the ten upgrades over one shared inventory and analytics, then makes sure the first tier
 * of each is owned. Every upgrade is held twice, by its named field and in _all, and both refer to
 * the same object. The order of the Add calls is the order callers see in GetAllUpgrades.
 */
#include "hideout/upgrades/UpgradeHandler.h"

#include "hideout/upgrades/IUpgradeAnalytics.h"
#include "hideout/upgrades/IUpgradeInventory.h"
#include "hideout/upgrades/UpgradeItemData.h"

namespace Vellgate::Hideout::Upgrades {

UpgradeHandler::UpgradeHandler(UpgradeItemData* data, std::shared_ptr<IUpgradeInventory> inventory,
                               std::shared_ptr<IUpgradeAnalytics> analytics)
    : _inventory(std::move(inventory)), _analytics(std::move(analytics)) {
    // Without data, Add still returns an upgrade, one with no tiers, so the named fields are set
    // either way.
    coinMagnetDuration = Add(data ? &data->coinMagnet.duration : nullptr);
    coinMultiplierDuration = Add(data ? &data->coinMultiplier.duration : nullptr);
    scoreBoostDuration = Add(data ? &data->scoreBoost.duration : nullptr);
    scoreBoostPower = Add(data ? &data->scoreBoost.power : nullptr);
    doubleJumpDuration = Add(data ? &data->doubleJump.duration : nullptr);
    slowFallDuration = Add(data ? &data->slowFall.duration : nullptr);
    shieldDuration = Add(data ? &data->shield.duration : nullptr);
    droneRideDuration = Add(data ? &data->droneRide.duration : nullptr);
    speedSuitDuration = Add(data ? &data->speedSuit.duration : nullptr);
    powerGlovesDuration = Add(data ? &data->powerGloves.duration : nullptr);
    // Must follow the Add calls, as it walks _all. The upgrades already treat an unowned tier 0 as
    // current, so granting it now leaves their tiers right.
    UnlockFirstLevels();
}

void UpgradeHandler::UnlockFirstLevels() {
    if (!_inventory) return;
    for (const auto& upgrade : _all) {
        if (upgrade->tiers().empty()) continue;
        const std::string id = upgrade->tiers().front()->id();
        // The ownership check makes repeated calls harmless: an owned first tier is not added a
        // second time.
        if (!_inventory->HasItem(id)) _inventory->AddItem(id, 1);
    }
}

// Reads _inventory and _analytics, which the constructor therefore sets in its initializer list
// before the first call.
std::shared_ptr<Upgrade> UpgradeHandler::Add(UpgradeParameters* parameters) {
    auto upgrade = std::make_shared<Upgrade>(parameters, _inventory, _analytics);
    _all.push_back(upgrade);
    return upgrade;
}

} // namespace Vellgate::Hideout::Upgrades
