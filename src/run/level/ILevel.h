#pragma once
// The level runtime of one run as the run state and the camera see it.
//
// The run drives it: Update once a frame and FixedUpdate once a physics
// step, both with game-time-scaled steps; withProgress says whether the
// runner moves on.
//
// Events: onWorldEnter(world) / onZoneEnter(zone) when the runner passes
// into a new world / zone; onWorldReset(offset) when the world is shifted
// back towards the origin by offset; progressUpdated(totalDistance) with
// the distance run in world units after each step that moved the runner;
// onTraversedToNewChunk(oldChunk, newChunk) when the runner enters another
// chunk; onPickupCurrency(currency, amount, isModified) for a currency
// collected; onSingleObstacleDemolished(obstacle) for an obstacle punched
// away; onPathChanged(path) whenever the runner's path is replaced.

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "level/paths/RelativeDirection.h"
#include "rendering/IPresentedTrack.h"
#include "run/character/CollisionType.h"

#include <functional>

namespace Vellgate::Economy {
class CurrencyParameters;
}

namespace Vellgate::Interactables {
class Obstacle;
}

namespace Vellgate::Level {
class IntroLevelChunk;
class LevelChunk;
} // namespace Vellgate::Level

namespace Vellgate::Level::Generation {
class LevelTreeNode;
} // namespace Vellgate::Level::Generation

namespace Vellgate::Level::Paths {
class LevelPath;
}

namespace Vellgate::Run {
class IRun;
}

namespace Vellgate::Run::Character {
class ICharacter;
}

namespace Vellgate::Run::Level {

class ILevel : public Rendering::IPresentedTrack {
public:
    virtual ~ILevel() = default;
    virtual Character::ICharacter* character() const = 0;
    // The first chunk when it is an intro chunk, else null.
    virtual Vellgate::Level::IntroLevelChunk* introChunk() const = 0;
    // The node the runner is on, or null before generation.
    virtual const Vellgate::Level::Generation::LevelTreeNode* currentNode() const = 0;
    // The node before the current one, or null.
    virtual const Vellgate::Level::Generation::LevelTreeNode* previousNode() const = 0;
    virtual Character::Lane currentLane() const = 0;
    // Lane widths beyond the three lanes the runner settled; 0 inside them.
    virtual int otherLaneIndex() const = 0;
    // onLaneChangeStarted, onLaneChangeEnded and hasChasingGuard are the
    // runner animation's IPresentedTrack.
    // Where the track starts: (0, 0, -worldResetDistance).
    virtual Engine::Vector3 levelOrigin() const = 0;
    // World units run in the current chunk since its entry.
    virtual float distanceMovedOnCurrentChunk() const = 0;
    // An in-run payout (a milestone's coins) reaches the run's counters:
    // raises onPickupCurrency(currency, amount, false).
    virtual void OnInRunLootPayout(Economy::CurrencyParameters& currencyParameters, int amount) = 0;
    // The runner passed a checkpoint trigger at checkpointPosition.
    virtual void CheckpointEntered(Engine::Vector3 checkpointPosition) = 0;
    virtual Engine::EventView<Vellgate::Level::Paths::LevelPath&> onPathChanged() = 0;
    // onFinishedLevelGenerationPass (may be empty) runs after the
    // generator's first pass.
    virtual void StartGeneration(IRun& run, std::function<void()> onFinishedLevelGenerationPass) = 0;
    virtual void Destroy() = 0;
    // Puts the dead runner back on the track; onReviveComplete (may be
    // empty) runs once the runner can go on.
    virtual void Revive(std::function<void()> onReviveComplete) = 0;
    virtual Engine::EventView<Vellgate::Level::LevelWorld> onWorldEnter() = 0;
    virtual Engine::EventView<Vellgate::Level::LevelZone> onZoneEnter() = 0;
    virtual Engine::EventView<Engine::Vector3> onWorldReset() = 0;

    virtual void Update(float deltaTime) = 0;
    virtual void FixedUpdate(float deltaTime, bool withProgress) = 0;
    virtual Engine::EventView<float> progressUpdated() = 0;
    virtual Engine::EventView<Vellgate::Level::LevelChunk*, Vellgate::Level::LevelChunk*> onTraversedToNewChunk() = 0;
    virtual Engine::EventView<Economy::CurrencyParameters&, int, bool> onPickupCurrency() = 0;
    virtual Engine::EventView<Interactables::Obstacle&> onSingleObstacleDemolished() = 0;
};

} // namespace Vellgate::Run::Level
