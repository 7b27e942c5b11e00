/*
 * Fills the engine's type registry and component factory, mostly by handing them on to the
 * registration functions of the level's subfolders. The work is split by what each entry needs:
 * the first function takes only the registry, the second also takes the factory.
 */
#include "level/LevelTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "level/RunDistanceVisualizer.h"
#include "level/art/LevelArtTypes.h"
#include "level/chunks/LevelChunkTypes.h"
#include "level/generation/City.h"
#include "level/generation/LevelGenerationTypes.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "level/paths/LevelPathTypes.h"

namespace Vellgate::Level {

void RegisterLevelTypes(Engine::TypeRegistry& registry) {
    // LevelWorld and LevelZone are described by free functions, so a lambda passes the builder on
    // to each.
    registry.Register<LevelWorld>([](auto& t) { ReflectLevelWorld(t); });
    registry.Register<LevelZone>([](auto& t) { ReflectLevelZone(t); });
    RegisterCity(registry);
    Generation::LevelGenerationTypes::Register(registry);
    Art::LevelArtTypes::RegisterData(registry);
}

void RegisterLevelComponents(Engine::TypeRegistry& registry, Engine::ComponentFactory& components) {
    Paths::LevelPathTypes::Register(registry, components);
    Art::LevelArtTypes::Register(registry, components);
    LevelChunkTypes::Register(registry, components);
    components.Register<RunDistanceVisualizer>();
}

} // namespace Vellgate::Level
