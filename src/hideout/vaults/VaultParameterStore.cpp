/*
 * Finds a vault kind's data by a linear search through the store's list, and registers that list
 * for reflection.
 */
#include "hideout/vaults/VaultParameterStore.h"

#include "engine/reflect/TypeBuilder.h"
#include "hideout/vaults/VaultParameters.h"

namespace Vellgate::Hideout::Vaults {

const VaultParameters* VaultParameterStore::GetVaultParameters(Upgrades::VaultType type) const {
    // Empty entries are passed over. If two entries share a kind, the earlier one in the list is
    // used.
    for (const VaultParameters* parameters : _vaultParameters)
        if (parameters && parameters->type() == type) return parameters;
    return nullptr;
}

void VaultParameterStore::Reflect(Engine::TypeBuilder<VaultParameterStore>& t) {
    t.Name("VaultParameterStore")
        .Implements<Upgrades::IVaultParameterProvider>()
        .Field("_vaultParameters", &VaultParameterStore::_vaultParameters);
}

} // namespace Vellgate::Hideout::Vaults
