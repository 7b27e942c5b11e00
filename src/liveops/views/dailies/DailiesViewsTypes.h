#pragma once
// Registers the dailies popup's types with the registry and its scene
// components with the component factory.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::LiveOps::Views::Dailies {

void RegisterDailiesViewsTypes(Engine::TypeRegistry& registry);
void RegisterDailiesViewsComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::LiveOps::Views::Dailies
