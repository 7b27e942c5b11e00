#pragma once
// A choice by name: the spawner places the chunk with this id.

#include "level/generation/ChunkSelectionParameters.h"

#include <string>

namespace Vellgate::Level::Generation {

class ForcedChunkSelectionParameters final : public ChunkSelectionParameters {
public:
    ForcedChunkSelectionParameters(std::string chunkName, LevelWorld world, LevelZone zone,
                                   LevelZoneSection zoneSection)
        : ChunkSelectionParameters(world, zone, zoneSection), chunkName(std::move(chunkName)) {}

    std::string chunkName;
};

} // namespace Vellgate::Level::Generation
