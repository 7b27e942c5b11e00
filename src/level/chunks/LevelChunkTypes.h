#pragma once
// Registers the chunk components and records with the type registry and
// the component factory.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::Level::LevelChunkTypes {

void Register(Engine::TypeRegistry& registry, Engine::ComponentFactory& components);

} // namespace Vellgate::Level::LevelChunkTypes
