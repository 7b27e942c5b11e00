#pragma once
// Registers the challenge start views' types and components.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::UI::Menu::Challenges {

void RegisterChallengesMenuTypes(Engine::TypeRegistry& registry);
void RegisterChallengesMenuComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::UI::Menu::Challenges
