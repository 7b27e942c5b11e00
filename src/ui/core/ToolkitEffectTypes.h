#pragma once
// Registration of the toolkit's tweens, effects, buttons, gradient, scroll
// helpers, dropdown and small tools; called by the UI subsystem's own
// registration.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::UI::Core {

void RegisterToolkitEffectTypes(Engine::TypeRegistry& registry);
void RegisterToolkitEffectComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::UI::Core
