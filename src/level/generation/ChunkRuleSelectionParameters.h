#pragma once
// A choice by key: the spawner draws from the deck of this world, zone,
// section, difficulty and transition type. maxLength and estimatedRunSpeed
// start at 0; the normal-run generator fills them in.

#include "level/generation/ChunkSelectionParameters.h"
#include "level/generation/LevelChunkDifficulty.h"
#include "level/generation/LevelChunkTransitionType.h"

namespace Vellgate::Level::Generation {

class ChunkRuleSelectionParameters final : public ChunkSelectionParameters {
public:
    ChunkRuleSelectionParameters(LevelWorld world, LevelZone zone, LevelZoneSection zoneSection,
                                 LevelChunkDifficulty difficulty, LevelChunkTransitionType transitionType)
        : ChunkSelectionParameters(world, zone, zoneSection), difficulty(difficulty), transitionType(transitionType) {}

    LevelChunkDifficulty difficulty;
    LevelChunkTransitionType transitionType;
    float maxLength = 0.0f;
    float estimatedRunSpeed = 0.0f;
};

} // namespace Vellgate::Level::Generation
