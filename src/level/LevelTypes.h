#pragma once
// Registers the level types with the type registry: the services the
// container builds, the records and data assets the content and the saves
// hold. RegisterLevelComponents adds the components the content may place to
// the asset database's factory. Both are safe to call more than once; the
// composition root (and tools/content-check) call them before content loads.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::Level {

void RegisterLevelTypes(Engine::TypeRegistry& registry);
void RegisterLevelComponents(Engine::TypeRegistry& registry, Engine::ComponentFactory& components);

} // namespace Vellgate::Level
