/*
 * Decides by a fixed table whether a transition fits the current world and the enabled ones.
 * MainToUnder asked from Main holds if Underground is in the list and fails if it is not; the
 * current world itself is not looked up there.
 */
#include "level/generation/TransitionTypeExtension.h"

#include <algorithm>

namespace Vellgate::Level::Generation {

bool TransitionTypeExtension::IsTransitionTypeValidForWorld(LevelChunkTransitionType transitionType, LevelWorld world,
                                                            std::span<const LevelWorld> enabledWorlds) {
    const auto enabled = [&](LevelWorld w) { return std::ranges::find(enabledWorlds, w) != enabledWorlds.end(); };
    switch (transitionType) {
    case LevelChunkTransitionType::None:
        return true;
    case LevelChunkTransitionType::MainToUnder:
        return world == LevelWorld::Main && enabled(LevelWorld::Underground);
    case LevelChunkTransitionType::MainToRoof:
        return world == LevelWorld::Main && enabled(LevelWorld::Rooftops);
    case LevelChunkTransitionType::UnderToMain:
        return world == LevelWorld::Underground && enabled(LevelWorld::Main);
    case LevelChunkTransitionType::RoofToMain:
        return world == LevelWorld::Rooftops && enabled(LevelWorld::Main);
    }
    // Reached only by a value outside the named types, which is valid nowhere.
    return false;
}

} // namespace Vellgate::Level::Generation
