#pragma once
// Registers the debug types with the type registry: the services the
// container builds, the records and data assets the content and the saves
// hold. Both are safe to call more than once; the composition root (and
// tools/content-check) call them before content loads.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::Debug {

void RegisterDebugTypes(Engine::TypeRegistry& registry);
// The debug views content templates hold (the overlay popup, the settings popup).
void RegisterDebugComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::Debug
