#pragma once
// Registers the crew page, its background and the presentation payload it
// reads from content, and the components content may place.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::UI::Menu {

void RegisterCrewPageTypes(Engine::TypeRegistry& registry);
void RegisterCrewPageComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::UI::Menu
