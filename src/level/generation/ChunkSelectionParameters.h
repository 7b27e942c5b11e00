#pragma once
// The rules' choice for the next chunk: world, zone and section, refined by
// the kind of choice.

#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "level/generation/LevelZoneSection.h"

namespace Vellgate::Level::Generation {

class ChunkSelectionParameters {
public:
    virtual ~ChunkSelectionParameters() = 0;

    LevelWorld world;
    LevelZone zone;
    LevelZoneSection zoneSection;

protected:
    ChunkSelectionParameters(LevelWorld world, LevelZone zone, LevelZoneSection zoneSection)
        : world(world), zone(zone), zoneSection(zoneSection) {}
};

inline ChunkSelectionParameters::~ChunkSelectionParameters() = default;

} // namespace Vellgate::Level::Generation
