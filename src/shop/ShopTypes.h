#pragma once
// Registers the shop's types with the type registry.

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::Shop {

void RegisterShopTypes(Engine::TypeRegistry& registry);

} // namespace Vellgate::Shop
