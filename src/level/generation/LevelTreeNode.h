#pragma once
// A node of the level tree: one spawned chunk, with the world, zone and
// section it was spawned for, the distances the run rules measure along its
// branch, the rules' state for its children, and the chunks spawned at its
// exits (its children, in spawn order).
//
// Ids count up from 0; the tree of each run starts them again so that one
// seed and one track give the same ids.

#include "engine/base/RecyclingAllocator.h"
#include "level/generation/LevelChunkTransitionType.h"
#include "level/generation/LevelTreeExit.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "level/generation/LevelZoneSection.h"
#include "level/generation/TransitionDistances.h"

#include <memory>
#include <vector>

namespace Vellgate::Level {
class LevelChunk;
}

namespace Vellgate::Level::Generation {

class IRuleCookie;

// Nodes live in their tree's shared pointers; a holder that may outlive a
// node's deletion keeps a weak one (weak_from_this). The generator makes
// them with Make, whose storage (and that of the exit list) is recycled.
class LevelTreeNode : public std::enable_shared_from_this<LevelTreeNode> {
public:
    using TransitionDistances = Generation::TransitionDistances;
    using Exits = std::vector<LevelTreeExit, Engine::RecyclingAllocator<LevelTreeExit>>;

    LevelTreeNode(LevelChunk* levelChunk, LevelWorld world, TransitionDistances distanceSinceTransitionsSpawned,
                  LevelZone zone, LevelZoneSection zoneSection, float distanceSinceZoneChange, float startDistance,
                  std::shared_ptr<IRuleCookie> ruleCookie);

    template <class... Args>
    static std::shared_ptr<LevelTreeNode> Make(Args&&... args) {
        return std::allocate_shared<LevelTreeNode>(Engine::RecyclingAllocator<LevelTreeNode>(),
                                                   std::forward<Args>(args)...);
    }

    LevelChunk* levelChunk() const { return _levelChunk; }

    // Only the level tree of a new run calls this.
    static void ResetIds() { _nextId = 0; }

    static int _nextId;
    int id;
    LevelWorld world;
    LevelZone zone;
    LevelZoneSection zoneSection;
    TransitionDistances distanceSinceTransitionsSpawned;
    float distanceSinceZoneChange;
    float startDistance;
    std::shared_ptr<IRuleCookie> ruleCookie;
    Exits exits;
    bool deleted = false;

private:
    LevelChunk* _levelChunk;
};

} // namespace Vellgate::Level::Generation
