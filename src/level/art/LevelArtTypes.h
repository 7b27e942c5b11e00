#pragma once
// Registers the pooled scene-object spawners, their customisations, the
// art placements, the art-block dressing and the release bundle with the
// type registry and the component factory.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::Level::Art::LevelArtTypes {

void Register(Engine::TypeRegistry& registry, Engine::ComponentFactory& components);
// The release bundle and its data assets (art blocks, release and road
// art, trains, vehicles and colours, season artwork).
void RegisterData(Engine::TypeRegistry& registry);

} // namespace Vellgate::Level::Art::LevelArtTypes
