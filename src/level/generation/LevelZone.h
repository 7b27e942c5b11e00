#pragma once
// The zones of a world, as bit flags Zone1 (1) to Zone8 (128). Unlocks keep
// one combination per world. Stored by name ("Zone1, Zone2").

#include "level/generation/LevelFlags.h"

#include <cstdint>

namespace Vellgate::Level {

enum class LevelZone : std::int32_t {
    None = 0,
    Zone1 = 1,
    Zone2 = 2,
    Zone3 = 4,
    Zone4 = 8,
    Zone5 = 16,
    Zone6 = 32,
    Zone7 = 64,
    Zone8 = 128,
};

template <>
struct IsLevelFlags<LevelZone> : std::true_type {};

template <class Builder>
void ReflectLevelZone(Builder& t) {
    t.Name("LevelZone")
        .Flags()
        .Value("None", LevelZone::None)
        .Value("Zone1", LevelZone::Zone1)
        .Value("Zone2", LevelZone::Zone2)
        .Value("Zone3", LevelZone::Zone3)
        .Value("Zone4", LevelZone::Zone4)
        .Value("Zone5", LevelZone::Zone5)
        .Value("Zone6", LevelZone::Zone6)
        .Value("Zone7", LevelZone::Zone7)
        .Value("Zone8", LevelZone::Zone8);
}

} // namespace Vellgate::Level
