#pragma once
// Where an interrupted run was: world, zone and whether the skyline plate was shown.

#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct LevelCollection {
    Level::LevelWorld world = Level::LevelWorld::None;
    Level::LevelZone zone = Level::LevelZone::None;
    bool skyplateActive = false;

    static void Reflect(Engine::TypeBuilder<LevelCollection>& t);
};

} // namespace Vellgate::Persistence::Save
