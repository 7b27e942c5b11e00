#pragma once
// Per world, the zone sections where a transition out of it may start. Designer data, read-only at run time.

#include "level/generation/LevelWorld.h"
#include "level/generation/ZoneSectionPerZone.h"

#include <utility>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Generation {

class WorldZonesAndSections {
public:
    WorldZonesAndSections() = default;
    WorldZonesAndSections(LevelWorld world, std::vector<ZoneSectionPerZone> zoneAndSections)
        : _world(world), _zoneAndSections(std::move(zoneAndSections)) {}

    LevelWorld world() const { return _world; }
    const std::vector<ZoneSectionPerZone>& zoneAndSections() const { return _zoneAndSections; }

    static void Reflect(Engine::TypeBuilder<WorldZonesAndSections>& t);

private:
    LevelWorld _world = LevelWorld::None;
    std::vector<ZoneSectionPerZone> _zoneAndSections{};
};

} // namespace Vellgate::Level::Generation
