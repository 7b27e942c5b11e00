#pragma once
// Registers the shop views' types with the type registry and their
// components with the content's component factory.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::Shop::Views {

void RegisterShopViewsTypes(Engine::TypeRegistry& registry);
void RegisterShopViewsComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::Shop::Views
