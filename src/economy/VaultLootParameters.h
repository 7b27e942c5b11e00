#pragma once
// A reward of vaults: one AddVault of its type per unit of the paid amount,
// with the caller's source; nothing when _payoutToVaultService is false.

#include "economy/LootParameters.h"
#include "hideout/upgrades/VaultType.h"
#include "onboarding/ICelebrateable.h"

namespace Vellgate::Hideout::Upgrades {
class IVaultService;
}

namespace Vellgate::Economy {

class VaultLootParameters final : public LootParameters, public Onboarding::ICelebrateable {
public:
    bool _payoutToVaultService = true;
    Localization::StringIDKey _rarityFormatKey;
    Hideout::Upgrades::VaultType _vaultType = Hideout::Upgrades::VaultType::Tier1;
    Onboarding::AbstractCelebrationFlowBase* _flow = nullptr;

    Hideout::Upgrades::VaultType vaultType() const { return _vaultType; }
    bool payoutToVaultService() const { return _payoutToVaultService; }
    Onboarding::AbstractCelebrationFlowBase* flow() const override { return _flow; }
    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;

    static void InitializeType(Engine::Provider<Hideout::Upgrades::IVaultService> vaultService);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<VaultLootParameters>& t);
};

} // namespace Vellgate::Economy
