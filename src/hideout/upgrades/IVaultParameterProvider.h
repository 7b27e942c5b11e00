#pragma once
// The vault parameters by vault type (the first match in the vault parameter
// store). Least form: the in-run reward kind of each vault, which the
// milestones need to raise a vault one tier.

#include "hideout/upgrades/VaultType.h"

namespace Vellgate::Economy {
class VaultInRunLootParameters;
}

namespace Vellgate::Hideout::Upgrades {

struct VaultParameters {
    VaultType vaultType = VaultType::Tier1;
    Economy::VaultInRunLootParameters* inRunlootVault = nullptr;
};

class IVaultParameterProvider {
public:
    virtual ~IVaultParameterProvider() = default;
    // Null when the store has no vault of the type.
    virtual const VaultParameters* GetVaultParameters(VaultType type) const = 0;
};

} // namespace Vellgate::Hideout::Upgrades
