#pragma once
// One piece of track in the scene. Least form: its world, zone and
// transition type and its transform; the level-generation issue gives it
// its geometry and life cycle.

#include "engine/scene/Behaviour.h"
#include "level/generation/LevelChunkTransitionType.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

namespace Vellgate::Level {

class LevelChunk : public Engine::Behaviour {
public:
    LevelWorld world = LevelWorld::Main;
    LevelZone zone = LevelZone::None;
    LevelChunkTransitionType transitionType = LevelChunkTransitionType::None;
};

} // namespace Vellgate::Level
