#pragma once
// The catalogue data: the powerup upgrade tier lists, the extra vault
// hacking slot, and two entries kept for the designer data (the shield for
// coins and the workshop unlock) that nothing reads. Check, the content
// check's rule, names every upgrade tier whose id or required ids differ
// from its collection's rule (prefix, suffix and index; each tier requires
// the one before it).

#include "economy/StandardPurchase.h"
#include "economy/records/CurrencyItem.h"
#include "engine/assets/ContentCheck.h"
#include "hideout/upgrades/UpgradeItemData.h"

namespace Engine {
class AssetDatabase;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Economy {

class PurchaseData {
public:
    CurrencyItem _shieldForCoins;
    Hideout::Upgrades::UpgradeItemData _upgrades;
    StandardPurchase _workshopUnlock;
    StandardPurchase _vaultHackingSlot;

    const Hideout::Upgrades::UpgradeItemData& upgrades() const { return _upgrades; }
    Hideout::Upgrades::UpgradeItemData& upgrades() { return _upgrades; }
    const StandardPurchase& vaultHackingSlot() const { return _vaultHackingSlot; }

    static std::vector<Engine::ContentProblem> Check(Engine::AssetDatabase& database);
    static void Reflect(Engine::TypeBuilder<PurchaseData>& t);
};

} // namespace Vellgate::Economy
