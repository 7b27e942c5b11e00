#pragma once
// Registers the workshop views' types and components.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::UI::Menu::Workshop {

void RegisterWorkshopMenuTypes(Engine::TypeRegistry& registry);
void RegisterWorkshopMenuComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::UI::Menu::Workshop
