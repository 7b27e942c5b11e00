#pragma once
// Registers the level path components and their records with the type
// registry and the component factory.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::Level::Paths::LevelPathTypes {

void Register(Engine::TypeRegistry& registry, Engine::ComponentFactory& components);

} // namespace Vellgate::Level::Paths::LevelPathTypes
