/*
 * Pays out vaults by adding them one at a time to the vault service, or just passes the loot
 * through when the kind is not set to use that service. The service is shared by all vault rewards
 * and comes from the provider given to InitializeType.
 */
#include "economy/VaultLootParameters.h"

#include "core/injection/LazyService.h"
#include "economy/Loot.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/upgrades/IVaultService.h"
#include "onboarding/AbstractCelebrationFlowBase.h"

namespace Vellgate::Economy {

namespace {
Core::Injection::LazyService<Hideout::Upgrades::IVaultService>& Vaults() {
    static Core::Injection::LazyService<Hideout::Upgrades::IVaultService> vaults;
    return vaults;
}
} // namespace

std::optional<Loot> VaultLootParameters::Payout(const Loot& loot, std::string_view source) {
    // Leaving before the lookup means such a kind works without a vault service.
    if (!_payoutToVaultService) return loot;
    auto& vaults = Vaults().Get("VaultLootParameters has no vault service yet.");
    // The service takes single vaults, so an amount of 3 makes three calls with the same type and
    // source, and an amount of 0 makes none.
    for (int i = 0; i < loot.amount(); ++i)
        vaults.AddVault(_vaultType, source);
    return loot;
}

void VaultLootParameters::InitializeType(Engine::Provider<Hideout::Upgrades::IVaultService> vaultService) {
    // Assigning a new holder discards the previous provider with it.
    Vaults() = {std::move(vaultService), nullptr};
}

void VaultLootParameters::ResetTypeForTests() { Vaults() = {}; }

void VaultLootParameters::Reflect(Engine::TypeBuilder<VaultLootParameters>& t) {
    t.Name("VaultLootParameters")
        .Base<LootParameters>()
        .Field("_payoutToVaultService", &VaultLootParameters::_payoutToVaultService)
        .Field("_rarityFormatKey", &VaultLootParameters::_rarityFormatKey)
        .Field("_vaultType", &VaultLootParameters::_vaultType)
        .Field("_flow", &VaultLootParameters::_flow)
        .Method("InitializeType", &VaultLootParameters::InitializeType);
}

} // namespace Vellgate::Economy
