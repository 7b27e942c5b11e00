#pragma once
// Upgrade blueprints: upgrades are paid with them.
//
// Payable while the player still needs more of them than the wallet holds
// (needed: what the unowned tiers of the powerup upgrades priced in this
// kind and the remaining levels of the rooms priced in it cost, in this
// kind), and once the required onboarding step is completed or, without
// one, once _lootParameters' unlockable is unlocked. A kind whose reward
// unlocks a powerup is not payable before the workshop room is unlocked.
// InitializeType hands over the services, resolved on first use; the
// workshop room is found once, as the first among the room store's rooms.
//
// Fails: allowedToPayout without _lootParameters throws
// ArgumentNullError("_lootParameters"); before InitializeType,
// InvalidOperationError naming the missing service.

#include "economy/BlueprintParameters.h"
#include "economy/IConditionalLoot.h"

namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}
namespace Vellgate::Hideout {
class RoomStore;
}
namespace Vellgate::Hideout::Upgrades {
class UpgradeHandler;
}

namespace Vellgate::Economy {

class IUnlockService;
class PurchaseHandler;
class UnlockableLootParameters;
class Wallet;

class UpgradeBlueprintParameters : public BlueprintParameters, public IConditionalLoot {
public:
    Onboarding::OnboardingSaveKey* _requiredOnboarding = nullptr;
    UnlockableLootParameters* _lootParameters = nullptr;

    bool allowedToPayout() const override;
    // How many of this kind the unbought upgrades and room levels still cost.
    int NeededAmount() const;

    static void InitializeType(Engine::Provider<Wallet> wallet, Engine::Provider<PurchaseHandler> purchases,
                               Engine::Provider<Hideout::Upgrades::UpgradeHandler> upgrades,
                               Engine::Provider<Hideout::RoomStore> rooms, Engine::Provider<IUnlockService> unlocks);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<UpgradeBlueprintParameters>& t);
};

} // namespace Vellgate::Economy
