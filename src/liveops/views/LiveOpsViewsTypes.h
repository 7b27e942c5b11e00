#pragma once
// Registers the season pass views' types with the type registry and their
// components with the content's component factory.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::LiveOps::Views {

void RegisterLiveOpsViewsTypes(Engine::TypeRegistry& registry);
void RegisterLiveOpsViewsComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::LiveOps::Views
