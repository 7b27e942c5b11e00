#pragma once
// Whether a world-transition chunk may be spawned in a world: its start
// world must match and its target world be enabled. None is valid
// everywhere; MegacorpHQ has no transitions.

#include "level/generation/LevelChunkTransitionType.h"
#include "level/generation/LevelWorld.h"

#include <span>

namespace Vellgate::Level::Generation {

class TransitionTypeExtension {
public:
    static bool IsTransitionTypeValidForWorld(LevelChunkTransitionType transitionType, LevelWorld world,
                                              std::span<const LevelWorld> enabledWorlds);
};

} // namespace Vellgate::Level::Generation
