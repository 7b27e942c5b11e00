#pragma once
// A chunk that takes the runner from one world to another (MainToUnder:
// Main to Underground, MainToRoof: Main to Rooftops, UnderToMain, RoofToMain);
// None for ordinary chunks. Stored by name.

#include <cstdint>

namespace Vellgate::Level {

enum class LevelChunkTransitionType : std::int32_t {
    None = 0,
    MainToUnder = 1,
    MainToRoof = 2,
    UnderToMain = 3,
    RoofToMain = 4,
};

// Registration for the type registry; a template so this header needs no
// registry include.
template <class Builder>
void ReflectLevelChunkTransitionType(Builder& t) {
    t.Name("LevelChunkTransitionType")
        .Value("None", LevelChunkTransitionType::None)
        .Value("MainToUnder", LevelChunkTransitionType::MainToUnder)
        .Value("MainToRoof", LevelChunkTransitionType::MainToRoof)
        .Value("UnderToMain", LevelChunkTransitionType::UnderToMain)
        .Value("RoofToMain", LevelChunkTransitionType::RoofToMain);
}

} // namespace Vellgate::Level
