#pragma once
// A workshop upgrade as the powerups read it: a list of tiers, of which the
// first ownedTiers are bought. The current tier is the last owned one (the
// first when none is owned; none without tiers). tierItems are the tiers'
// catalogue items (their prices and purchases; the economy's type, named
// here only), parallel to tiers where the start-up gives them. Least form:
// the workshop issue adds purchases, the unlock asset and onUpgraded.
//
// A duration tier's value in seconds is (tier value + first tier's value x
// durationUpgradeBonus / 100) x the powerup's bonus factor, the factor being
// what the asking powerup passes.
//
// unlockAsset is the key that unlocks the upgrade in the workshop; the
// powerups unlock it on their first use. Null when the workshop names none.

#include <memory>
#include <optional>
#include <vector>

namespace Vellgate::Economy {
class IUnlock;
}

namespace Vellgate::Hideout::Upgrades {

class UpgradeTier;

class Upgrade {
public:
    Upgrade() = default;
    explicit Upgrade(std::vector<float> tiers, int ownedTiers = 0) : tiers(std::move(tiers)), ownedTiers(ownedTiers) {}

    // The current tier's place in the list, or none without tiers.
    std::optional<int> currentTier() const {
        if (tiers.empty()) return std::nullopt;
        const int last = static_cast<int>(tiers.size()) - 1;
        return ownedTiers <= 1 ? 0 : (ownedTiers - 1 > last ? last : ownedTiers - 1);
    }

    // The current tier's evaluated value, or none without tiers.
    std::optional<float> currentTierValue(float bonusFactor) const {
        const auto tier = currentTier();
        if (!tier) return std::nullopt;
        return (tiers[static_cast<std::size_t>(*tier)] + tiers.front() * durationUpgradeBonus / 100.0f) * bonusFactor;
    }

    std::vector<float> tiers;
    int ownedTiers = 0;
    // Held by the catalogue data for the life of the application.
    std::vector<const UpgradeTier*> tierItems;
    // The workshop room's bonus in percent of the first tier.
    float durationUpgradeBonus = 0.0f;
    std::shared_ptr<Economy::IUnlock> unlockAsset;
};

} // namespace Vellgate::Hideout::Upgrades
