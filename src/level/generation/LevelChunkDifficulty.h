#pragma once
// Chunk difficulty, ascending. Stored by name.

#include <cstdint>

namespace Vellgate::Level {

enum class LevelChunkDifficulty : std::int32_t {
    Easy = 0,
    Normal = 1,
    Hard = 2,
    Expert = 3,
    Master = 4,
};

// Registration for the type registry; a template so this header needs no
// registry include.
template <class Builder>
void ReflectLevelChunkDifficulty(Builder& t) {
    t.Name("LevelChunkDifficulty")
        .Value("Easy", LevelChunkDifficulty::Easy)
        .Value("Normal", LevelChunkDifficulty::Normal)
        .Value("Hard", LevelChunkDifficulty::Hard)
        .Value("Expert", LevelChunkDifficulty::Expert)
        .Value("Master", LevelChunkDifficulty::Master);
}

} // namespace Vellgate::Level
