/*
 * Gathers the nine collections by value in one object, reachable by field or as a uniform list.
 * UpgradeHandler's upgrades and the callers of collections() keep pointers into it, so it must
 * outlive them and stay in place.
 */
#pragma once
// The powerup upgrades of the catalogue data (the purchase data's
// upgrades), one collection per powerup.

#include "hideout/upgrades/UpgradeCollections.h"

namespace Vellgate::Hideout::Upgrades {

struct UpgradeItemData {
    CoinMagnetUpgrades coinMagnet;
    CoinMultiplierUpgrades coinMultiplier;
    ScoreBoostUpgrades scoreBoost;
    DoubleJumpUpgrades doubleJump;
    SlowFallUpgrades slowFall;
    ShieldUpgrades shield;
    DroneRideUpgrades droneRide;
    SpeedSuitUpgrades speedSuit;
    PowerGlovesUpgrades powerGloves;

    // The nine collections in field order.
    std::vector<AbstractUpgradeCollection*> collections() {
        // A new collection has to be entered three times, as a field, here and in Reflect; nothing
        // checks that they agree, and one left out here is skipped by code that walks the list.
        return {&coinMagnet, &coinMultiplier, &scoreBoost, &doubleJump, &slowFall,
                &shield,     &droneRide,      &speedSuit,  &powerGloves};
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("UpgradeItemData")
            .Field("coinMagnet", &UpgradeItemData::coinMagnet)
            .Field("coinMultiplier", &UpgradeItemData::coinMultiplier)
            .Field("scoreBoost", &UpgradeItemData::scoreBoost)
            .Field("doubleJump", &UpgradeItemData::doubleJump)
            .Field("slowFall", &UpgradeItemData::slowFall)
            .Field("shield", &UpgradeItemData::shield)
            .Field("droneRide", &UpgradeItemData::droneRide)
            .Field("speedSuit", &UpgradeItemData::speedSuit)
            .Field("powerGloves", &UpgradeItemData::powerGloves);
    }
};

} // namespace Vellgate::Hideout::Upgrades
