#pragma once
// Registers the assignee elements' types and components.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::UI::Presentation {

void RegisterAssigneeTypes(Engine::TypeRegistry& registry);
void RegisterAssigneeComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::UI::Presentation
