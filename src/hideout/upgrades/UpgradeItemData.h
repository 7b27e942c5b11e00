#pragma once
// The tier lists of the powerup upgrades, one collection per powerup: each
// has a duration list; the score boost also a power list, the drone ride
// also an allowed-hits list. Least form of the workshop's catalogue data:
// the lists only.

#include "hideout/upgrades/UpgradeTier.h"

#include <vector>

namespace Vellgate::Hideout::Upgrades {

struct UpgradeItemData {
    struct Collection {
        std::vector<UpgradeTier> duration;

        template <class Builder>
        static void Reflect(Builder& t) {
            t.Name("UpgradeItemData.Collection").Field("duration", &Collection::duration);
        }
    };
    struct ScoreBoostCollection {
        std::vector<UpgradeTier> duration;
        std::vector<UpgradeTier> power;

        template <class Builder>
        static void Reflect(Builder& t) {
            t.Name("UpgradeItemData.ScoreBoostCollection")
                .Field("duration", &ScoreBoostCollection::duration)
                .Field("power", &ScoreBoostCollection::power);
        }
    };
    struct DroneRideCollection {
        std::vector<UpgradeTier> duration;
        std::vector<UpgradeTier> allowedHits;

        template <class Builder>
        static void Reflect(Builder& t) {
            t.Name("UpgradeItemData.DroneRideCollection")
                .Field("duration", &DroneRideCollection::duration)
                .Field("allowedHits", &DroneRideCollection::allowedHits);
        }
    };

    Collection coinMagnet;
    Collection coinMultiplier;
    ScoreBoostCollection scoreBoost;
    Collection doubleJump;
    Collection slowFall;
    Collection shield;
    DroneRideCollection droneRide;
    Collection speedSuit;
    Collection powerGloves;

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
