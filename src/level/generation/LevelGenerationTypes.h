#pragma once
// Registers the level-generation vocabulary and settings with the type
// registry (LevelWorld and LevelZone are registered with the save types,
// City by RegisterCity).

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::Level::Generation::LevelGenerationTypes {

void Register(Engine::TypeRegistry& registry);

} // namespace Vellgate::Level::Generation::LevelGenerationTypes
