#pragma once
// Every vault kind's data, the asset the loading payload carries ("vaults")
// and the composition root binds as the vault parameter provider.

#include "hideout/upgrades/IVaultParameterProvider.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Hideout::Vaults {

class VaultParameterStore final : public Upgrades::IVaultParameterProvider {
public:
    std::vector<VaultParameters*> _vaultParameters;

    std::span<VaultParameters* const> vaultParameters() const override { return _vaultParameters; }
    const VaultParameters* GetVaultParameters(Upgrades::VaultType type) const override;

    static void Reflect(Engine::TypeBuilder<VaultParameterStore>& t);
};

} // namespace Vellgate::Hideout::Vaults
