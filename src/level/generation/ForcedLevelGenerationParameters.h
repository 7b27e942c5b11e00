/*
 * Adds a chunk id, zone and section, fixed by the caller, to the base generation parameters.
 */
#pragma once
// Generation parameters that name the chunk to spawn, bypassing the rules.

#include "level/generation/LevelGenerationParameters.h"
#include "level/generation/LevelZone.h"
#include "level/generation/LevelZoneSection.h"

#include <string>

namespace Vellgate::Level::Generation {

class ForcedLevelGenerationParameters final : public LevelGenerationParameters {
public:
    // parentNode and forceChunkID are taken by value and moved on, so a caller passing a named
    // variable keeps its own. In the initializers the parameter hides the member of the same name.
    ForcedLevelGenerationParameters(LevelWorld world, std::shared_ptr<LevelTreeNode> parentNode,
                                    float estimatedTotalRunTime, float estimatedRunSpeed, std::string forceChunkID,
                                    LevelZone forceZone, LevelZoneSection forceZoneSection,
                                    float distanceSinceTransitionSpawn)
        : LevelGenerationParameters(world, std::move(parentNode), estimatedTotalRunTime, estimatedRunSpeed,
                                    distanceSinceTransitionSpawn),
          forceChunkID(std::move(forceChunkID)), forceZone(forceZone), forceZoneSection(forceZoneSection) {}

    std::string forceChunkID;
    // Stored as given, like the section: the constructor does not check either against the chunk
    // id.
    LevelZone forceZone;
    LevelZoneSection forceZoneSection;
};

} // namespace Vellgate::Level::Generation
