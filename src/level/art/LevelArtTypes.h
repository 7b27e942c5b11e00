#pragma once
// Registers the pooled scene-object spawners, their customisations and the
// art placements with the type registry and the component factory.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::Level::Art::LevelArtTypes {

void Register(Engine::TypeRegistry& registry, Engine::ComponentFactory& components);

} // namespace Vellgate::Level::Art::LevelArtTypes
