/*
 * Keeps the tree of spawned chunks, the flat lists of live ones and the sorted path-to-node map in
 * step as the runner moves on. AddNodeToTree files a node's chunk and paths, while SetupRoot only
 * sets the root pointer; neither does the other's work. EnteredNewChunk despawns the previous
 * queue, picks the new root and has QueuePassedSubtreesForDeletion walk down from the old one.
 * That walk takes each chunk it retires out of the live collections through Forget and either
 * despawns it or queues it for the next entry.
 */
#include "level/generation/LevelTree.h"

#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/SceneObject.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/ILevelGenerationAnalytics.h"
#include "level/generation/LevelTreeNode.h"

#include <algorithm>
#include <functional>
#include <string>

namespace Vellgate::Level::Generation {

const std::shared_ptr<Core::Logging::Log> LevelTree::_log = Core::Logging::Log::Create("LevelTree");

LevelTree::LevelTree(std::shared_ptr<ILevelGenerationAnalytics> levelGenerationAnalytics)
    : _levelGenerationAnalytics(std::move(levelGenerationAnalytics)) {
    // Tests the member, since the parameter has already been moved from.
    if (!_levelGenerationAnalytics) throw Engine::ArgumentNullError("levelGenerationAnalytics");
    LevelTreeNode::ResetIds();
    _chunksQueuedForDeletion.reserve(LiveCapacity);
    _availableChunkPaths.reserve(LiveCapacity);
    _availableChunks.reserve(LiveCapacity);
    _levelPathToNode.reserve(PathCapacity);
}

LevelTree::~LevelTree() = default;

void LevelTree::SetupRoot(std::shared_ptr<LevelTreeNode> root) { _levelTreeRoot = std::move(root); }

// Binary search, which relies on the map staying sorted by address. std::less is used because a
// plain < on pointers to unrelated objects has no guaranteed order.
std::vector<LevelTree::PathEntry>::const_iterator LevelTree::FindPath(const Paths::LevelPath* path) const {
    const auto it = std::lower_bound(_levelPathToNode.begin(), _levelPathToNode.end(), path,
                                     [](const PathEntry& entry, const Paths::LevelPath* key) {
                                         return std::less<const Paths::LevelPath*>()(entry.first, key);
                                     });
    // lower_bound gives the first entry not below the key, which may be another path: with keys 10
    // and 30, a search for 20 lands on 30, and the equality test turns that into end().
    return it != _levelPathToNode.end() && it->first == path ? it : _levelPathToNode.end();
}

bool LevelTree::IsLive(const LevelChunk* chunk) const {
    return std::ranges::find(_availableChunks, chunk) != _availableChunks.end();
}

void LevelTree::AddNodeToTree(const std::shared_ptr<LevelTreeNode>& treeNode) {
    LevelChunk* chunk = treeNode->levelChunk();
    const std::vector<Paths::LevelPath*>& paths = chunk->levelPaths();
    // Check first so that a refused node leaves no half-made entries.
    for (const Paths::LevelPath* path : paths)
        if (FindPath(path) != _levelPathToNode.end())
            throw Engine::ArgumentError("An item with the same key has already been added.", "key");
    // A chunk that is already listed keeps its place and only has its list pointer replaced. The
    // entry holds the address of the chunk's path list, not a copy, so it must not be used once
    // the chunk is gone.
    const auto known = std::ranges::find(_availableChunkPaths, chunk, &ChunkPaths::value_type::first);
    if (known != _availableChunkPaths.end()) known->second = &paths;
    else _availableChunkPaths.emplace_back(chunk, &paths);
    if (!IsLive(chunk)) _availableChunks.push_back(chunk);
    for (const Paths::LevelPath* path : paths) {
        // The position found is also the one where inserting keeps the order. It is searched anew
        // for each path because emplace invalidates iterators and shifts the entries behind it.
        const auto at = std::lower_bound(_levelPathToNode.begin(), _levelPathToNode.end(), path,
                                         [](const PathEntry& entry, const Paths::LevelPath* key) {
                                             return std::less<const Paths::LevelPath*>()(entry.first, key);
                                         });
        // A chunk listing one path twice maps it once, as a map would.
        if (at != _levelPathToNode.end() && at->first == path) continue;
        _levelPathToNode.emplace(at, path, treeNode);
    }
}

// The reference points into the flat map, so the next AddNodeToTree or Forget may move or remove
// what it refers to; copy the pointer to keep the node.
const std::shared_ptr<LevelTreeNode>& LevelTree::GetLevelTreeNodeForPath(Paths::LevelPath* path) const {
    const auto it = FindPath(path);
    if (it == _levelPathToNode.end())
        throw Engine::ArgumentError("The given key was not present in the dictionary.", "key");
    return it->second;
}

void LevelTree::EnteredNewChunk(LevelChunk* chunkEntered) {
    // These were queued at an earlier entry. They go before the walk below fills the queue again,
    // and even when there is no root.
    for (LevelChunk* queued : _chunksQueuedForDeletion)
        queued->Despawn();
    _chunksQueuedForDeletion.clear();

    // A copy, not a reference: it keeps the old node and its exits alive while _levelTreeRoot is
    // reassigned and the walk uses raw pointers.
    const std::shared_ptr<LevelTreeNode> oldRoot = _levelTreeRoot;
    if (!oldRoot) return;
    for (const LevelTreeExit& exit : oldRoot->exits) {
        if (exit.child && exit.child->levelChunk() == chunkEntered) {
            _levelTreeRoot = exit.child;
            QueuePassedSubtreesForDeletion(oldRoot.get(), _levelTreeRoot.get(), chunkEntered->world(), false);
            return;
        }
    }

    _levelTreeRoot.reset();
    std::shared_ptr<LevelTreeNode> found = FindNewRootRecursively(FallbackDepth, *oldRoot, chunkEntered);
    const std::string oldRootName = oldRoot->levelChunk() ? oldRoot->levelChunk()->name() : std::string();
    _levelGenerationAnalytics->LogCantFindNewRootError("Failed to find new root after " + oldRootName + ". Fix " +
                                                       (found ? "found" : "didn't find") +
                                                       Engine::Format(" root. Fallback depth {0}", FallbackDepth));

    if (found) {
        _levelTreeRoot = found;
        _log->Error(Engine::Format(
            "Prevented issue where new root not found as chunk of old root. oldRoot: {0}. Fix found new root: {1}",
            oldRoot->id, found->id));
    } else {
        LogRootNotFound(*oldRoot, chunkEntered);
        // The generator's next pass needs a root: take the entered chunk's
        // own node while it is live, else stay where we were.
        _levelTreeRoot = FindLiveNodeOf(chunkEntered);
        if (!_levelTreeRoot) {
            _levelTreeRoot = oldRoot;
            // Nothing is queued here, because the old root stays in use and its subtree must
            // remain.
            return;
        }
    }
    QueuePassedSubtreesForDeletion(oldRoot.get(), _levelTreeRoot.get(), chunkEntered->world(), false);
}

// Checks all direct children before going deeper, then searches branch by branch. Depth counts the
// further levels allowed: 5 checks the children, then recurses with 4 down to 0, and the call with
// 0 still checks its own children, which makes six levels.
std::shared_ptr<LevelTreeNode> LevelTree::FindNewRootRecursively(int depth, const LevelTreeNode& node,
                                                                 const LevelChunk* chunk) {
    for (const LevelTreeExit& exit : node.exits)
        if (exit.child && exit.child->levelChunk() == chunk) return exit.child;
    if (depth < 1) return nullptr;
    for (const LevelTreeExit& exit : node.exits) {
        if (!exit.child) continue;
        if (auto result = FindNewRootRecursively(depth - 1, *exit.child, chunk)) return result;
    }
    return nullptr;
}

// Reaches the node through the chunk's paths, so a live chunk without paths gives null. The live
// test comes first so that a chunk the tree has dropped is not dereferenced.
std::shared_ptr<LevelTreeNode> LevelTree::FindLiveNodeOf(const LevelChunk* chunk) const {
    if (!chunk || !IsLive(chunk)) return nullptr;
    for (const Paths::LevelPath* path : chunk->levelPaths()) {
        const auto it = FindPath(path);
        if (it != _levelPathToNode.end() && it->second->levelChunk() == chunk) return it->second;
    }
    return nullptr;
}

void LevelTree::LogRootNotFound(const LevelTreeNode& oldRoot, const LevelChunk* chunkEntered) const {
    std::string exits;
    for (const LevelTreeExit& exit : oldRoot.exits) {
        if (!exits.empty()) exits += ",";
        const LevelChunk* child = exit.child ? exit.child->levelChunk() : nullptr;
        // An exit without a child is written with id -1 and no name, so a child 7 named A followed
        // by an empty exit reads "(7) A,(-1) ".
        exits += Engine::Format("({0}) {1}", exit.child ? exit.child->id : -1, child ? child->name() : std::string());
    }
    const LevelChunk* oldChunk = oldRoot.levelChunk();
    _log->Error(Engine::Format(
        "Couldn't find new chunk {0} (id {1}) as a child of {2} {3} (id {4}). Fallback fix depth: {5} Old root has "
        "the exits: {6}",
        chunkEntered ? chunkEntered->name() : std::string(), chunkEntered ? chunkEntered->instanceId() : 0, oldRoot.id,
        oldChunk ? oldChunk->name() : std::string(), oldChunk ? oldChunk->instanceId() : 0, FallbackDepth, exits));
}

void LevelTree::QueuePassedSubtreesForDeletion(LevelTreeNode* oldNode, const LevelTreeNode* newRootNode,
                                               LevelWorld newChunkWorld, bool deleteImmediately) {
    LevelChunk* chunk = oldNode->levelChunk();
    // Stopping here also leaves everything below the node unvisited. The deleted mark and the
    // queue search keep a chunk from being retired twice.
    if (oldNode->deleted || !chunk || !chunk->isActiveAndEnabled() ||
        std::ranges::find(_chunksQueuedForDeletion, chunk) != _chunksQueuedForDeletion.end())
        return;

    if (deleteImmediately) chunk->Despawn();
    else _chunksQueuedForDeletion.push_back(chunk);

    Forget(chunk);
    // Forget has just released the map's shared pointers to this node, so the caller must hold it
    // some other way: EnteredNewChunk through oldRoot, the recursion through the parent's exit.
    oldNode->deleted = true;

    // Decided by this node's own world and passed down, so once true it holds for the whole
    // branch. Leaving a Main chunk for a Rooftops one queues the Main chunk but despawns its other
    // branches now.
    const bool deleteChildren = deleteImmediately || chunk->world() != newChunkWorld;
    for (const LevelTreeExit& exit : oldNode->exits)
        if (exit.child && exit.child.get() != newRootNode)
            QueuePassedSubtreesForDeletion(exit.child.get(), newRootNode, newChunkWorld, deleteChildren);
}

void LevelTree::Forget(LevelChunk* chunk) {
    std::erase_if(_availableChunkPaths, [chunk](const ChunkPaths::value_type& entry) { return entry.first == chunk; });
    std::erase(_availableChunks, chunk);
    // A path listed twice is gone by its second turn, hence the test against end(). Erasing keeps
    // the remaining entries sorted.
    for (const Paths::LevelPath* path : chunk->levelPaths()) {
        const auto it = FindPath(path);
        if (it != _levelPathToNode.end()) _levelPathToNode.erase(it);
    }
}

void LevelTree::ChangeWorldOrigin(Engine::Vector3 positionChange) {
    for (LevelChunk* chunk : _availableChunks)
        chunk->transform()->setPosition(chunk->transform()->position() + positionChange);
    // Queued chunks still stand in the scene until the next entry, so they must shift too. Forget
    // took them off the live list, so they are not moved twice.
    for (LevelChunk* chunk : _chunksQueuedForDeletion)
        chunk->transform()->setPosition(chunk->transform()->position() + positionChange);
}

void LevelTree::Destroy() {
    for (LevelChunk* chunk : _availableChunks)
        chunk->Despawn();
    for (LevelChunk* chunk : _chunksQueuedForDeletion)
        chunk->Despawn();
}

} // namespace Vellgate::Level::Generation
