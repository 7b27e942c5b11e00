#pragma once
// Registers the game's types with the type registry: the services the
// composition root binds (constructors and interfaces, including those of
// classes that do not describe themselves yet), the data assets and
// records the content and the save files hold, and every component the
// content may place (with the asset database's component factory). Safe
// to call more than once. Call before content is loaded or the entry
// scene starts; tools/content-check calls it too.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
}

namespace Vellgate::App::Root {

void RegisterServiceTypes(Engine::TypeRegistry& registry);
void RegisterGameTypes(Engine::TypeRegistry& registry, Engine::ComponentFactory& components);

} // namespace Vellgate::App::Root
