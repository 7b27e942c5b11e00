#pragma once
// Registers the shop's types with the type registry; RegisterShopComponents
// adds the views content places (the age gate's screens) to the asset
// database's factory.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::Shop {

void RegisterShopTypes(Engine::TypeRegistry& registry);
void RegisterShopComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::Shop
