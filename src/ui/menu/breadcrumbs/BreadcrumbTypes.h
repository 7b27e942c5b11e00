#pragma once
// Registers the badge kinds and their services' holder.

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::UI::Menu::Breadcrumbs {

void RegisterBreadcrumbTypes(Engine::TypeRegistry& registry);

} // namespace Vellgate::UI::Menu::Breadcrumbs
