#pragma once
// Sections of a zone in which a transition out of the world may be placed. Designer data, read-only at run time.

#include "level/generation/LevelZone.h"
#include "level/generation/LevelZoneSection.h"

#include <utility>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Generation {

class ZoneSectionPerZone {
public:
    ZoneSectionPerZone() = default;
    ZoneSectionPerZone(LevelZone zone, std::vector<LevelZoneSection> zoneSections)
        : _zone(zone), _zoneSections(std::move(zoneSections)) {}

    LevelZone zone() const { return _zone; }
    const std::vector<LevelZoneSection>& zoneSections() const { return _zoneSections; }

    static void Reflect(Engine::TypeBuilder<ZoneSectionPerZone>& t);

private:
    LevelZone _zone = LevelZone::None;
    std::vector<LevelZoneSection> _zoneSections{};
};

} // namespace Vellgate::Level::Generation
