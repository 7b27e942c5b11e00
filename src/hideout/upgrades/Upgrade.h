#pragma once
// One powerup upgrade: an ordered list of tiers (the catalogue data's own
// objects, cheapest first, tier 0 the free starting tier), of which the
// save's inventory owns some. Nothing else stores an upgrade's level:
//
// - currentTier: the last owned tier of the unbroken chain from tier 0
//   (tier 0 when it is unowned; null without tiers); nextTier: the first
//   unowned tier after it (null when every tier of the chain is owned, and
//   tier 1 when tier 0 is unowned). A tier owned without its predecessor
//   never becomes current.
// - The upgrade listens to the inventory: when the next tier's id is
//   added, it recomputes both, raises onUpgraded(previous current, new
//   current) and reports LogItemUpgraded; any other added id (also a
//   later tier's) changes nothing. A removed id of any of its tiers
//   recomputes both silently. The purchase handler adds a bought tier
//   before it calls the buyer's success callback, so by then the upgrade
//   has advanced.
//
// SetValueEvaluation installs one rule on every tier (the workshop's
// duration rule); until then tiers read their stored values.
// currentTierValue is the current tier's evaluated value, read now (none
// without tiers).
//
// unlockAsset is the key that unlocks the upgrade in the workshop; the
// powerups unlock it on their first use. Null when the workshop names none.
// Built from its designer data, the upgrade copies the presentation, the
// unlock and its origin from it once.

#include "engine/base/Event.h"
#include "hideout/upgrades/UnlockOrigin.h"
#include "hideout/upgrades/UpgradePresentation.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Economy {
class IUnlock;
}

namespace Vellgate::Hideout::Upgrades {

class IUpgradeAnalytics;
class IUpgradeInventory;
class IUpgradeTierEvaluation;
class UpgradeTier;
struct UpgradeParameters;

class Upgrade {
public:
    // An upgrade without tiers.
    Upgrade() = default;
    // tiers: held by their catalogue data for the life of the upgrade.
    // Without an inventory no tier is owned and nothing is listened to;
    // analytics may be null.
    Upgrade(std::vector<UpgradeTier*> tiers, std::shared_ptr<IUpgradeInventory> inventory,
            std::shared_ptr<IUpgradeAnalytics> analytics);
    // parameters: the designer data, held for the life of the upgrade; null
    // builds an upgrade without tiers.
    Upgrade(UpgradeParameters* parameters, std::shared_ptr<IUpgradeInventory> inventory,
            std::shared_ptr<IUpgradeAnalytics> analytics);
    Upgrade(const Upgrade&) = delete;
    Upgrade& operator=(const Upgrade&) = delete;

    const std::vector<UpgradeTier*>& tiers() const { return _tiers; }
    const UpgradeTier* currentTier() const { return _currentTier; }
    const UpgradeTier* nextTier() const { return _nextTier; }
    // The current tier's place in tiers, or none without tiers.
    std::optional<int> currentTierIndex() const;
    std::optional<float> currentTierValue() const;

    bool IsOwned(const UpgradeTier& tier) const;
    void SetValueEvaluation(std::shared_ptr<const IUpgradeTierEvaluation> evaluation);

    Engine::EventView<const UpgradeTier*, const UpgradeTier*> onUpgraded() { return _onUpgraded.view(); }

    std::shared_ptr<Economy::IUnlock> unlockAsset;
    UnlockOrigin unlockOrigin = UnlockOrigin::Default;
    UpgradePresentation presentation;

private:
    void RefreshNextAndCurrentTiers();
    void OnAddedOwnedItem(const std::string& id);
    void OnRemovedOwnedItem(const std::string& id);

    std::vector<UpgradeTier*> _tiers;
    std::shared_ptr<IUpgradeInventory> _inventory;
    std::shared_ptr<IUpgradeAnalytics> _analytics;
    const UpgradeTier* _currentTier = nullptr;
    const UpgradeTier* _nextTier = nullptr;
    Engine::Event<const UpgradeTier*, const UpgradeTier*> _onUpgraded;
    Engine::Subscription _added;
    Engine::Subscription _removed;
};

} // namespace Vellgate::Hideout::Upgrades
