#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::Hideout::Vaults {

// The vault kinds' data assets, their price kind and the vault service.
void RegisterVaultsTypes(Engine::TypeRegistry& registry);

} // namespace Vellgate::Hideout::Vaults
