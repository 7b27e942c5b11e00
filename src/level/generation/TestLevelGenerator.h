#pragma once
// A generator for a track laid out by hand: tests, tools and bring-up place
// chunks with their paths and nodes, and it serves them as if it had grown
// them. Initialize moves every chunk by the level origin (the first chunk's
// entry at the origin when it was placed at zero) and returns the first
// chunk's first path; StartGeneration completes one pass (CompletePass
// completes another). It never despawns: every placed chunk stays
// available. Traversals, origin shifts and termination are counted.

#include "level/generation/ILevelGenerator.h"
#include "level/generation/LevelTreeNode.h"

#include <memory>
#include <vector>

namespace Vellgate::Level::Generation {

class TestLevelGenerator : public ILevelGenerator {
public:
    explicit TestLevelGenerator(Engine::Transform* levelContainer = nullptr) : _levelContainer(levelContainer) {}

    // Adds the chunk after those placed before; the node's start distance
    // is the sum of their lengths. Fails: a chunk without paths throws
    // ArgumentError("paths").
    LevelTreeNode& AddChunk(LevelChunk& chunk, std::vector<Paths::LevelPath*> paths);

    Paths::LevelPath* Initialize(Run::IRun& run, Engine::Vector3 levelOrigin) override;
    void StartGeneration() override;
    void TraversedToNewChunk(LevelChunk& chunk) override { _traversed.push_back(&chunk); }
    void WorldOriginChanged(Engine::Vector3 offset) override;
    void Terminate() override { ++_terminations; }
    LevelTreeNode* GetLevelTreeNodeForPath(const Paths::LevelPath* path) const override;
    const ChunkPaths& availableChunkPaths() const override { return _chunkPaths; }
    Engine::Transform* levelContainer() const override { return _levelContainer; }
    Engine::EventView<> onLevelGenerationPassCompleted() override { return _passCompleted.view(); }

    void CompletePass() { _passCompleted.Publish(); }
    const std::vector<LevelChunk*>& traversed() const { return _traversed; }
    const std::vector<Engine::Vector3>& originShifts() const { return _originShifts; }
    int terminations() const { return _terminations; }
    bool started() const { return _started; }

private:
    Engine::Transform* _levelContainer;
    ChunkPaths _chunkPaths;
    std::vector<std::unique_ptr<LevelTreeNode>> _nodes;
    std::vector<LevelChunk*> _traversed;
    std::vector<Engine::Vector3> _originShifts;
    Engine::Event<> _passCompleted;
    int _terminations = 0;
    bool _started = false;
};

} // namespace Vellgate::Level::Generation
