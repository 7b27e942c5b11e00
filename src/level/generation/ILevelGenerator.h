#pragma once
// Grows the track of a run as the level runtime walks it.
//
// Initialize places the first chunk at the level origin and returns the
// path the runner starts on; StartGeneration grows the chunks ahead.
// TraversedToNewChunk tells it the runner entered a chunk (it despawns
// what was passed and grows ahead); WorldOriginChanged(offset) moves every
// live and queued chunk by offset; Terminate stops it. availableChunkPaths
// lists the live chunks with their paths, in track order.
//
// Events: onLevelGenerationPassCompleted() after every completed pass of
// growing the track.

#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <memory>
#include <vector>

namespace Engine {
class Transform;
}

namespace Vellgate::Run {
class IRun;
}

namespace Vellgate::Level {
class LevelChunk;
} // namespace Vellgate::Level

namespace Vellgate::Level::Paths {
class LevelPath;
}

namespace Vellgate::Level::Generation {

class ILevelGenerationRules;
class LevelTreeNode;

class ILevelGenerator {
public:
    struct ChunkPathList {
        LevelChunk* chunk = nullptr;
        std::vector<Paths::LevelPath*> paths;
    };
    using ChunkPaths = std::vector<ChunkPathList>;

    virtual ~ILevelGenerator() = default;
    virtual Paths::LevelPath* Initialize(Run::IRun& run, Engine::Vector3 levelOrigin) = 0;
    virtual void StartGeneration() = 0;
    virtual void TraversedToNewChunk(LevelChunk& chunk) = 0;
    virtual void WorldOriginChanged(Engine::Vector3 offset) = 0;
    virtual void Terminate() = 0;
    // The node whose chunk holds path, or null.
    virtual LevelTreeNode* GetLevelTreeNodeForPath(const Paths::LevelPath* path) const = 0;
    virtual const ChunkPaths& availableChunkPaths() const = 0;
    // Parent of everything the level spawns.
    virtual Engine::Transform* levelContainer() const = 0;
    virtual Engine::EventView<> onLevelGenerationPassCompleted() = 0;
    // Chunks placed in the current run (its first chunk included) and the
    // most that were live at once.
    virtual int chunksSpawned() const { return 0; }
    virtual int peakLiveChunks() const { return 0; }
    // The rules used from the next spawn on; the mode sets them before each run.
    virtual void setGenerationRules(std::shared_ptr<ILevelGenerationRules> rules) { (void)rules; }
};

} // namespace Vellgate::Level::Generation
