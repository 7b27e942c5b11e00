#pragma once
// A chunk that takes the runner from one world to another (Main to
// Underground, Main to Rooftops, and back); None for ordinary chunks.

#include <cstdint>

namespace Vellgate::Level {

enum class LevelChunkTransitionType : std::int32_t {
    None = 0,
    MainToUnder = 1,
    MainToRoof = 2,
    UnderToMain = 3,
    RoofToMain = 4,
};

} // namespace Vellgate::Level
