#pragma once
// Registers the UI toolkit's layouts, labels, text styles, countdowns and
// tab pages with the type registry, and the components among them with the
// asset database's factory. Called from RegisterUITypes and
// RegisterUIComponents.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::UI {

void RegisterUIToolkitTypes(Engine::TypeRegistry& registry);
void RegisterUIToolkitComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::UI
