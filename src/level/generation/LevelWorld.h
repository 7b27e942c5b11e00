#pragma once
// The worlds a run passes through, as bit flags: unlocks and visited areas
// combine them, a level chunk belongs to exactly one. Stored by name
// ("Main", or "Main, Rooftops" for a combination).

#include "level/generation/LevelFlags.h"

#include <bit>
#include <cstdint>
#include <string>

namespace Vellgate::Level {

enum class LevelWorld : std::int32_t {
    None = 0,
    Main = 1,
    Rooftops = 2,
    Underground = 4,
    MegacorpHQ = 8,
};

template <>
struct IsLevelFlags<LevelWorld> : std::true_type {};

// Whether the value names exactly one world.
constexpr bool IsSingleWorld(LevelWorld w) { return std::popcount(static_cast<std::uint32_t>(w)) == 1; }

// The world's stored name; a combination or unknown value as its number.
inline std::string LevelWorldName(LevelWorld world) {
    switch (world) {
    case LevelWorld::None:
        return "None";
    case LevelWorld::Main:
        return "Main";
    case LevelWorld::Rooftops:
        return "Rooftops";
    case LevelWorld::Underground:
        return "Underground";
    case LevelWorld::MegacorpHQ:
        return "MegacorpHQ";
    }
    return std::to_string(static_cast<int>(world));
}

// Registration for the type registry; a template so this header needs no
// registry include (it is instantiated where the registry registers it).
template <class Builder>
void ReflectLevelWorld(Builder& t) {
    t.Name("LevelWorld")
        .Flags()
        .Value("None", LevelWorld::None)
        .Value("Main", LevelWorld::Main)
        .Value("Rooftops", LevelWorld::Rooftops)
        .Value("Underground", LevelWorld::Underground)
        .Value("MegacorpHQ", LevelWorld::MegacorpHQ);
}

} // namespace Vellgate::Level
