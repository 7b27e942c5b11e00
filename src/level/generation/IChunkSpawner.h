#pragma once
// Turns a chunk choice into a placed chunk instance: the intro chunk a run
// starts in, or the chunk a selection record names (a forced record by
// chunk id, a rule record by deck key). The instance comes from the pool of
// its chunk id with its entry on position, facing forward. The level
// generator is the only caller.

#include "engine/base/Math.h"
#include "level/generation/LevelZone.h"
#include "level/generation/LevelZoneSection.h"

namespace Engine {
class Transform;
}

namespace Vellgate::Persistence::Save {
class ResumeRunSaveData;
}

namespace Vellgate::Level {
class LevelChunk;
}

namespace Vellgate::Level::Generation {

class ChunkSelectionParameters;

class IChunkSpawner {
public:
    virtual ~IChunkSpawner() = default;
    // resumeData is null for a new run.
    virtual LevelChunk* CreateIntroChunk(Engine::Transform* container, Engine::Vector3 position,
                                         Engine::Vector3 forward,
                                         const Persistence::Save::ResumeRunSaveData* resumeData, LevelZone& zone,
                                         LevelZoneSection& zoneSection) = 0;
    virtual LevelChunk* CreateChunk(Engine::Transform* container, Engine::Vector3 position, Engine::Vector3 forward,
                                    const ChunkSelectionParameters& selectionParameters) = 0;
};

} // namespace Vellgate::Level::Generation
