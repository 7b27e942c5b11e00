/*
 * Builds a node and numbers it from a counter shared by all nodes. LevelTree's constructor resets
 * that counter, so an id is unique only among nodes made since the latest reset.
 */
#include "level/generation/LevelTreeNode.h"

#include "level/generation/IRuleCookie.h"

namespace Vellgate::Level::Generation {

int LevelTreeNode::_nextId = 0;

// Exits start empty and deleted starts false; children are attached afterwards.
LevelTreeNode::LevelTreeNode(LevelChunk* levelChunk, LevelWorld world,
                             TransitionDistances distanceSinceTransitionsSpawned, LevelZone zone,
                             LevelZoneSection zoneSection, float distanceSinceZoneChange, float startDistance,
                             std::shared_ptr<IRuleCookie> ruleCookie)
    : id(_nextId++), world(world), zone(zone), zoneSection(zoneSection),
      distanceSinceTransitionsSpawned(std::move(distanceSinceTransitionsSpawned)),
      distanceSinceZoneChange(distanceSinceZoneChange), startDistance(startDistance), ruleCookie(std::move(ruleCookie)),
      _levelChunk(levelChunk) {}

} // namespace Vellgate::Level::Generation
