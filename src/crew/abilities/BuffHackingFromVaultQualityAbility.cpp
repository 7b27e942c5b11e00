/*
 * Finds the active vault through a service shared by all instances of the ability and raises the
 * owner's added strength by a factor based on the tier table. InitializeType must supply the
 * provider before ApplyAbility runs.
 */
#include "crew/abilities/BuffHackingFromVaultQualityAbility.h"

#include "core/injection/LazyService.h"
#include "crew/abilities/BuffHackingFromVaultQualityTierEfficiencyProvider.h"
#include "engine/base/Errors.h"
#include "hideout/upgrades/IVault.h"
#include "hideout/upgrades/IVaultService.h"

namespace Vellgate::Crew::Abilities {

namespace {

Core::Injection::LazyService<Hideout::Upgrades::IVaultService>& Vaults() {
    static Core::Injection::LazyService<Hideout::Upgrades::IVaultService> vaults;
    return vaults;
}

} // namespace

void BuffHackingFromVaultQualityAbility::ApplyAbility(std::span<AbilityAssigneeData> assigneeData, int mySlotIndex,
                                                      float efficiency) const {
    const Hideout::Upgrades::IVault* vault =
        Vaults().Get("The vault-quality ability has no vault service yet.").CurrentActiveVault();
    if (!vault || !_tierEfficiencies) return;
    AbilityAssigneeData& me = assigneeData[static_cast<std::size_t>(mySlotIndex)];
    // The two rates are summed before scaling: strength 40 with a table value of 0.25 and an
    // efficiency of 0.25 gains 40 × 0.5 = 20.
    me.addedStrength +=
        Scaled(static_cast<float>(me.baseStrength()), _tierEfficiencies->Get(vault->type()) + efficiency);
}

void BuffHackingFromVaultQualityAbility::CheckLoaded(const BuffHackingFromVaultQualityAbility& ability) {
    if (!ability._tierEfficiencies) throw Engine::InvalidDataError("_tierEfficiencies: must name the vault-tier table");
}

void BuffHackingFromVaultQualityAbility::InitializeType(
    Engine::Provider<Hideout::Upgrades::IVaultService> vaultService) {
    // The null instance drops a service resolved earlier, so the next use asks the new provider.
    Vaults() = {std::move(vaultService), nullptr};
}

void BuffHackingFromVaultQualityAbility::ResetTypeForTests() { Vaults() = {}; }

} // namespace Vellgate::Crew::Abilities
