#pragma once
// The zones a world has, with their lengths. Designer data, read-only at run time.

#include "level/generation/LevelWorld.h"
#include "level/generation/ZoneLength.h"

#include <utility>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Generation {

class WorldZoneLengths {
public:
    WorldZoneLengths() = default;
    WorldZoneLengths(LevelWorld world, std::vector<ZoneLength> zoneLengths)
        : _world(world), _zoneLengths(std::move(zoneLengths)) {}

    LevelWorld world() const { return _world; }
    const std::vector<ZoneLength>& zoneLengths() const { return _zoneLengths; }

    static void Reflect(Engine::TypeBuilder<WorldZoneLengths>& t);

private:
    LevelWorld _world = LevelWorld::None;
    std::vector<ZoneLength> _zoneLengths{};
};

} // namespace Vellgate::Level::Generation
