#pragma once
// Registers the hideout page's types and components: the page, its room
// buttons and its introduction name the economy's reward kinds, so they are
// registered here, above the economy.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::UI::Menu::HideoutMenu {

void RegisterHideoutIntroductionTypes(Engine::TypeRegistry& registry);
void RegisterHideoutIntroductionComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::UI::Menu::HideoutMenu
