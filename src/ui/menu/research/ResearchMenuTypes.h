#pragma once
// Registers the research views' types and components.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::UI::Menu::Research {

void RegisterResearchMenuTypes(Engine::TypeRegistry& registry);
void RegisterResearchMenuComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::UI::Menu::Research
