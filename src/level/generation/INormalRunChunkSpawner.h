#pragma once
// The normal run's chunk spawner as its level generator uses it: besides the
// generic spawner, milestone chunks that fit the distance to the next
// milestone and the next chunk of a tutorial.

#include "level/generation/IChunkSpawner.h"
#include "level/generation/LevelWorld.h"

namespace Vellgate::Level::Generation {

class BaseTutorialData;

class INormalRunChunkSpawner : public virtual IChunkSpawner {
public:
    virtual LevelChunk* CreateMilestoneChunk(Engine::Transform* container, Engine::Vector3 position,
                                             Engine::Vector3 forward, LevelWorld world, LevelZone zone,
                                             float unitsToNextMilestone) = 0;
    // False (and a null chunk) when the tutorial's deck has run out.
    virtual bool TryCreateTutorialChunk(Engine::Transform* container, Engine::Vector3 position, Engine::Vector3 forward,
                                        const BaseTutorialData& tutorialData, LevelChunk*& spawnedChunk) = 0;
};

} // namespace Vellgate::Level::Generation
