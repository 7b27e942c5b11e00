#pragma once
// Registers the types of the shop's real-money services with the type registry.

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::Shop::Services {

void RegisterShopServicesTypes(Engine::TypeRegistry& registry);

} // namespace Vellgate::Shop::Services
