/*
 * Registers the service for reflection by name and as an IVaultService; its assignment interface
 * is not listed.
 */
#include "hideout/upgrades/VaultService.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Hideout::Upgrades {

void VaultService::Reflect(Engine::TypeBuilder<VaultService>& t) { t.Name("VaultService").Implements<IVaultService>(); }

} // namespace Vellgate::Hideout::Upgrades
