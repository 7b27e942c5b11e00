/*
 * Keeps hand-placed chunks in two parallel lists, one of chunks with their paths and one of tree
 * nodes, where the same index means the same chunk. AddChunk grows both together, and the path
 * lookup relies on that. Initialize shifts only the chunks added before it. Chunks and paths are
 * held by plain pointer and must outlive their use here.
 */
#include "level/generation/TestLevelGenerator.h"

#include "engine/base/Errors.h"
#include "engine/scene/Transform.h"
#include "level/chunks/LevelChunk.h"
#include "level/paths/LevelPath.h"

namespace Vellgate::Level::Generation {

LevelTreeNode& TestLevelGenerator::AddChunk(LevelChunk& chunk, std::vector<Paths::LevelPath*> paths) {
    if (paths.empty()) throw Engine::ArgumentError("A chunk needs at least one path.", "paths");
    // Chunks of length 30 and 20 already placed put the next start at 50.
    float startDistance = 0.0f;
    for (const auto& n : _nodes)
        startDistance += n->levelChunk()->length();
    auto node = std::make_unique<LevelTreeNode>(&chunk, chunk.world(), LevelTreeNode::TransitionDistances{},
                                                chunk.zone(), LevelZoneSection::None, 0.0f, startDistance, nullptr);
    _chunkPaths.push_back({&chunk, std::move(paths)});
    _nodes.push_back(std::move(node));
    // The node is held by unique_ptr, so this reference survives later growth of the list.
    return *_nodes.back();
}

Paths::LevelPath* TestLevelGenerator::Initialize(Run::IRun& run, Engine::Vector3 levelOrigin) {
    (void)run;
    for (auto& entry : _chunkPaths) {
        Engine::Transform* t = entry.chunk->transform();
        if (t) t->setPosition(t->position() + levelOrigin);
    }
    return _chunkPaths.empty() ? nullptr : _chunkPaths.front().paths.front();
}

void TestLevelGenerator::StartGeneration() {
    // Set before publishing, so a listener already sees the generator as started.
    _started = true;
    _passCompleted.Publish();
}

void TestLevelGenerator::WorldOriginChanged(Engine::Vector3 offset) {
    _originShifts.push_back(offset);
    for (auto& entry : _chunkPaths) {
        Engine::Transform* t = entry.chunk->transform();
        if (t) t->setPosition(t->position() + offset);
    }
}

LevelTreeNode* TestLevelGenerator::GetLevelTreeNodeForPath(const Paths::LevelPath* path) const {
    for (std::size_t i = 0; i < _chunkPaths.size(); ++i)
        for (const Paths::LevelPath* p : _chunkPaths[i].paths)
            if (p == path) return _nodes[i].get();
    return nullptr;
}

} // namespace Vellgate::Level::Generation
