#pragma once
// Registers the robot screen's types and components.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::UI::Menu::Robots {

void RegisterRobotsMenuTypes(Engine::TypeRegistry& registry);
void RegisterRobotsMenuComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::UI::Menu::Robots
