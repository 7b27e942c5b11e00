#pragma once
// One chunk difficulty a difficulty setting allows, with its weight. Designer data, read-only at run time.

#include "level/generation/LevelChunkDifficulty.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Generation {

class AllowedDifficultyEntry {
public:
    AllowedDifficultyEntry() = default;
    AllowedDifficultyEntry(LevelChunkDifficulty difficulty, float weight) : _difficulty(difficulty), _weight(weight) {}

    LevelChunkDifficulty difficulty() const { return _difficulty; }
    float weight() const { return _weight; }

    static void Reflect(Engine::TypeBuilder<AllowedDifficultyEntry>& t);

private:
    LevelChunkDifficulty _difficulty = LevelChunkDifficulty::Easy;
    float _weight = 0.0f;
};

} // namespace Vellgate::Level::Generation
