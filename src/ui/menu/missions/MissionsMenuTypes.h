#pragma once
// Registers the mission team views' types and components.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::UI::Menu::Missions {

void RegisterMissionsMenuTypes(Engine::TypeRegistry& registry);
void RegisterMissionsMenuComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::UI::Menu::Missions
