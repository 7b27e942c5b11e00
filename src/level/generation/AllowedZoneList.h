#pragma once
// Zones that may be the first zone after a transition into the world. Designer data, read-only at run time.

#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

#include <utility>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Generation {

class AllowedZoneList {
public:
    AllowedZoneList() = default;
    AllowedZoneList(LevelWorld world, std::vector<LevelZone> allowedZones)
        : _world(world), _allowedZones(std::move(allowedZones)) {}

    LevelWorld world() const { return _world; }
    const std::vector<LevelZone>& allowedZones() const { return _allowedZones; }

    static void Reflect(Engine::TypeBuilder<AllowedZoneList>& t);

private:
    LevelWorld _world = LevelWorld::None;
    std::vector<LevelZone> _allowedZones{};
};

} // namespace Vellgate::Level::Generation
