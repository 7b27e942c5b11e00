#pragma once
// A world and the zones of it that every player has unlocked from the
// start (the normal run's initial area unlocks).

#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Generation {

struct LevelArea {
    LevelWorld world = LevelWorld::None;
    LevelZone zones = LevelZone::None;

    static void Reflect(Engine::TypeBuilder<LevelArea>& t);
};

} // namespace Vellgate::Level::Generation
