/*
 * A linear scan over the rows at every call, with no cache and no default, so a table missing a
 * kind shows up as a throw here.
 */
#include "crew/abilities/BuffHackingFromVaultQualityTierEfficiencyProvider.h"

#include "engine/base/Errors.h"

namespace Vellgate::Crew::Abilities {

float BuffHackingFromVaultQualityTierEfficiencyProvider::Get(Hideout::Upgrades::VaultType vaultType) const {
    for (const TierEfficiency& row : _tierBaseEfficiencies)
        if (row.vaultType == vaultType) return row.baseEfficiency;
    throw Engine::UnassignedReferenceError("Unknown vaultType " + Hideout::Upgrades::ToString(vaultType));
}

} // namespace Vellgate::Crew::Abilities
