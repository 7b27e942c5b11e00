#pragma once
// A zone change that must not happen in that world. Designer data, read-only at run time.

#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Generation {

class DisallowedZoneTransition {
public:
    DisallowedZoneTransition() = default;
    DisallowedZoneTransition(LevelWorld world, LevelZone fromZone, LevelZone toZone)
        : _world(world), _fromZone(fromZone), _toZone(toZone) {}

    LevelWorld world() const { return _world; }
    LevelZone fromZone() const { return _fromZone; }
    LevelZone toZone() const { return _toZone; }

    static void Reflect(Engine::TypeBuilder<DisallowedZoneTransition>& t);

private:
    LevelWorld _world = LevelWorld::None;
    LevelZone _fromZone = LevelZone::None;
    LevelZone _toZone = LevelZone::None;
};

} // namespace Vellgate::Level::Generation
