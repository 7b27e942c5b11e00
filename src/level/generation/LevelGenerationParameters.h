#pragma once
// What the generator tells the rules about the chunk to be placed: the world
// the exit leads into, the node it will hang from, and the run time, speed
// and distance since the last transition chunk expected there.

#include "level/generation/LevelWorld.h"

#include <memory>

namespace Vellgate::Level::Generation {

class LevelTreeNode;

class LevelGenerationParameters {
public:
    LevelGenerationParameters(LevelWorld world, std::shared_ptr<LevelTreeNode> parentNode, float estimatedTotalRunTime,
                              float estimatedRunSpeed, float distanceSinceTransitionSpawn)
        : world(world), parentNode(std::move(parentNode)), estimatedTotalRunTime(estimatedTotalRunTime),
          estimatedRunSpeed(estimatedRunSpeed), distanceSinceTransitionSpawn(distanceSinceTransitionSpawn) {}
    virtual ~LevelGenerationParameters() = default;

    // The parent's distance since its zone began; 0 without a parent.
    float distanceSinceZoneChange() const;

    LevelWorld world;
    std::shared_ptr<LevelTreeNode> parentNode;
    float estimatedTotalRunTime;
    float estimatedRunSpeed;
    float distanceSinceTransitionSpawn;
};

} // namespace Vellgate::Level::Generation
