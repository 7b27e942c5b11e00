#pragma once
// The ten powerup upgrades of the workshop, one instance for the
// application: the nine durations and the score boost's power, in the
// handler's list order. Least form: each upgrade is built from its stored
// tier values and the number of tiers the player owns (the first one is the
// free starting tier); the workshop issue adds purchases, the inventory's
// updates and onUpgraded.

#include "hideout/upgrades/Upgrade.h"

#include <memory>
#include <vector>

namespace Vellgate::Hideout::Upgrades {

class UpgradeHandler {
public:
    // One upgrade's tier values, how many of them are owned and, where the
    // catalogue gives them, the tiers' items (parallel to values).
    struct Tiers {
        std::vector<float> values;
        int owned = 0;
        std::vector<const UpgradeTier*> items;
    };
    // The tier lists in the handler's list order.
    struct Data {
        Tiers coinMagnetDuration;
        Tiers coinMultiplierDuration;
        Tiers scoreBoostDuration;
        Tiers scoreBoostPower;
        Tiers doubleJumpDuration;
        Tiers slowFallDuration;
        Tiers shieldDuration;
        Tiers droneRideDuration;
        Tiers speedSuitDuration;
        Tiers powerGlovesDuration;
    };

    UpgradeHandler() : UpgradeHandler(Data{}) {}
    explicit UpgradeHandler(const Data& data);

    // The ten upgrades in creation order.
    const std::vector<std::shared_ptr<Upgrade>>& GetAllUpgrades() const { return _all; }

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
    std::shared_ptr<Upgrade> Add(const Tiers& tiers);

    std::vector<std::shared_ptr<Upgrade>> _all;
};

} // namespace Vellgate::Hideout::Upgrades
