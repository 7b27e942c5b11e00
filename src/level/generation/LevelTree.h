#pragma once
// Which chunks exist in the current run and how they hang together. The
// root is the chunk the runner is in; a node's exits lead to the chunks
// spawned at its chunk's exits, so a fork is a node with two children.
//
// Entering a child makes it the root and queues what lies behind (the chunk
// left and every untaken branch); queued chunks are despawned at the next
// entry, so the chunk just left is still there while the next is entered.
// Branches that lead out of the world just entered go at once. Nodes marked
// deleted (already despawned by a despawn trigger) are skipped with their
// subtrees.
//
// An entry that matches no child of the root is looked for six levels deep
// and reported to analytics ("CantFindRoot") and the log; when even that
// finds nothing, the entered chunk's node is taken from the path map while
// it is live, else the old root stays, so the tree always has a root.
//
// Fails: AddNodeToTree of an already mapped path throws ArgumentError
// "An item with the same key has already been added."; GetLevelTreeNodeForPath
// of a path that is not mapped (never added, or its chunk queued or
// despawned) throws ArgumentError "The given key was not present in the
// dictionary.".
//
// The collections are flat and reserved when the tree is made, so a run
// that keeps its live chunks within LiveCapacity adds and drops chunks
// without allocating.

#include "engine/base/Math.h"
#include "level/generation/LevelWorld.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Vellgate::Core::Logging {
class Log;
}
namespace Vellgate::Level {
class LevelChunk;
}
namespace Vellgate::Level::Paths {
class LevelPath;
}

namespace Vellgate::Level::Generation {

class ILevelGenerationAnalytics;
class LevelTreeNode;

class LevelTree {
public:
    // In the order added; a chunk appears once.
    using ChunkPaths = std::vector<std::pair<LevelChunk*, const std::vector<Paths::LevelPath*>*>>;
    static constexpr int FallbackDepth = 5;
    // Live chunks, and their paths, the tree has room for before it grows.
    static constexpr std::size_t LiveCapacity = 64;
    static constexpr std::size_t PathCapacity = 1024;

    // Starts node ids again from 0.
    explicit LevelTree(std::shared_ptr<ILevelGenerationAnalytics> levelGenerationAnalytics);
    ~LevelTree();

    const std::shared_ptr<LevelTreeNode>& levelTreeRoot() const { return _levelTreeRoot; }
    // Every live chunk with its own path list, in the order added.
    const ChunkPaths& availableChunkPaths() const { return _availableChunkPaths; }
    const std::vector<LevelChunk*>& availableChunks() const { return _availableChunks; }
    const std::vector<LevelChunk*>& chunksQueuedForDeletion() const { return _chunksQueuedForDeletion; }

    void SetupRoot(std::shared_ptr<LevelTreeNode> root);
    void AddNodeToTree(const std::shared_ptr<LevelTreeNode>& treeNode);
    const std::shared_ptr<LevelTreeNode>& GetLevelTreeNodeForPath(Paths::LevelPath* path) const;

    void EnteredNewChunk(LevelChunk* chunkEntered);
    void QueuePassedSubtreesForDeletion(LevelTreeNode* oldNode, const LevelTreeNode* newRootNode,
                                        LevelWorld newChunkWorld, bool deleteImmediately);

    void ChangeWorldOrigin(Engine::Vector3 positionChange);
    // Despawns every live chunk, then every queued one; the tree is not used again.
    void Destroy();

private:
    static std::shared_ptr<LevelTreeNode> FindNewRootRecursively(int depth, const LevelTreeNode& node,
                                                                 const LevelChunk* chunk);
    std::shared_ptr<LevelTreeNode> FindLiveNodeOf(const LevelChunk* chunk) const;
    void LogRootNotFound(const LevelTreeNode& oldRoot, const LevelChunk* chunkEntered) const;
    bool IsLive(const LevelChunk* chunk) const;
    void Forget(LevelChunk* chunk);

    using PathEntry = std::pair<const Paths::LevelPath*, std::shared_ptr<LevelTreeNode>>;
    std::vector<PathEntry>::const_iterator FindPath(const Paths::LevelPath* path) const;

    static const std::shared_ptr<Core::Logging::Log> _log;
    std::vector<LevelChunk*> _chunksQueuedForDeletion;
    ChunkPaths _availableChunkPaths;
    std::vector<LevelChunk*> _availableChunks;
    // Sorted by path; looked up only, never walked.
    std::vector<PathEntry> _levelPathToNode;
    std::shared_ptr<LevelTreeNode> _levelTreeRoot;
    std::shared_ptr<ILevelGenerationAnalytics> _levelGenerationAnalytics;
};

} // namespace Vellgate::Level::Generation
