#pragma once
// Registers the progression views' types with the type registry and their
// components with the content's component factory.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::LiveOps::ProgressionViews {

void RegisterProgressionViewsTypes(Engine::TypeRegistry& registry);
void RegisterProgressionViewsComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::LiveOps::ProgressionViews
