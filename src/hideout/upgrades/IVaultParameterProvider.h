#pragma once
// The vault kinds' data (Vaults::VaultParameterStore, the payload's
// store): all of it in its asset order, and one kind's.

#include "hideout/upgrades/VaultType.h"

#include <span>

namespace Vellgate::Hideout::Vaults {
class VaultParameters;
}

namespace Vellgate::Hideout::Upgrades {

class IVaultParameterProvider {
public:
    virtual ~IVaultParameterProvider() = default;
    virtual std::span<Vaults::VaultParameters* const> vaultParameters() const = 0;
    // The first entry of the type; null when none is.
    virtual const Vaults::VaultParameters* GetVaultParameters(VaultType type) const = 0;
};

} // namespace Vellgate::Hideout::Upgrades
