/*
 * Feeds the vault data classes, their price kind and the vault service into one type registry, in
 * a single call.
 */
#include "hideout/vaults/VaultsTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "hideout/VaultItem.h"
#include "hideout/upgrades/VaultPriceType.h"
#include "hideout/vaults/VaultParameterStore.h"
#include "hideout/vaults/VaultParameters.h"
#include "hideout/vaults/VaultService.h"

namespace Vellgate::Hideout::Vaults {

void RegisterVaultsTypes(Engine::TypeRegistry& registry) {
    // This type is described by a free function, so it is passed in; the others register without
    // one.
    registry.Register<Upgrades::VaultPriceType>([](auto& t) { Upgrades::ReflectVaultPriceType(t); });
    registry.Register<VaultParameters>();
    registry.Register<VaultItem>();
    registry.Register<VaultParameterStore>();
    registry.Register<VaultService>();
}

} // namespace Vellgate::Hideout::Vaults
