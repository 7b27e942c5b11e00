#pragma once
// One exit of a chunk: the lane paths that end there and the world they lead
// into. Least form: paths and world, which the level tree and the chunk
// data read; the chunk-exit feature adds the spawn and despawn triggers.

#include "level/generation/LevelWorld.h"

#include <vector>

namespace Vellgate::Level::Paths {
class LevelPath;
}

namespace Vellgate::Level {

struct ConnectionConfig {
    std::vector<Paths::LevelPath*> _paths;
    LevelWorld _world = LevelWorld::None;

    const std::vector<Paths::LevelPath*>& paths() const { return _paths; }
    LevelWorld world() const { return _world; }
};

} // namespace Vellgate::Level
