#pragma once
// The base efficiency a vault kind gives the vault-quality ability.

#include "hideout/upgrades/VaultType.h"

namespace Vellgate::Crew::Abilities {

class IVaultQualityTierEfficiencyProvider {
public:
    virtual ~IVaultQualityTierEfficiencyProvider() = default;
    virtual float Get(Hideout::Upgrades::VaultType vaultType) const = 0;
};

} // namespace Vellgate::Crew::Abilities
