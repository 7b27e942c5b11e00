/*
 * Registers the path enums, the point record and the path base with the type registry, then both
 * path kinds and the change trigger with the component factory. LevelPath has pure virtual methods
 * and cannot be created itself, so it goes to the registry alone.
 */
#include "level/paths/LevelPathTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "level/paths/LinePath.h"
#include "level/paths/PathChangeTrigger.h"
#include "level/paths/SplinePath.h"

namespace Vellgate::Level::Paths::LevelPathTypes {

void Register(Engine::TypeRegistry& registry, Engine::ComponentFactory& components) {
    registry.Register<RelativeDirection>([](auto& t) { ReflectRelativeDirection(t); });
    registry.Register<LevelPath::LevelPathType>([](auto& t) { ReflectLevelPathType(t); });
    registry.Register<PathPoint>();
    registry.Register<LevelPath>();
    components.Register<SplinePath>();
    components.Register<LinePath>();
    components.Register<PathChangeTrigger>();
}

} // namespace Vellgate::Level::Paths::LevelPathTypes
