#pragma once
// Registers the game's types with the type registry by calling each
// subsystem's Register<Subsystem>Types: the services the composition root
// binds, the data assets and records the content and the save files hold,
// and (RegisterGameTypes) every component the content may place, with the
// asset database's component factory. Safe to call more than once. Call
// before content is loaded or the entry scene starts; tools/content-check
// calls it too.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::App::Root {

void RegisterServiceTypes(Engine::TypeRegistry& registry);
void RegisterGameTypes(Engine::TypeRegistry& registry, Engine::ComponentFactory& components);

} // namespace Vellgate::App::Root
