#pragma once
// Registers the vault room views' types and components.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::UI::Menu::Vaults {

void RegisterVaultsMenuTypes(Engine::TypeRegistry& registry);
void RegisterVaultsMenuComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::UI::Menu::Vaults
