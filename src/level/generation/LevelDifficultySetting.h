#pragma once
// The chunk difficulties allowed up to an estimated run time (endRunTime),
// each with a weight. The rules ask it for the difficulty at a point of a
// zone (GetDifficultyAtSequentialWeight: the entries share the zone in list
// order by weight) or for a weighted random one.
//
// Fails: a setting without entries logs "No allowed difficulties set for
// level difficulty setting!" at error level and answers Easy.

#include "level/generation/AllowedDifficultyEntry.h"
#include "level/generation/LevelChunkDifficulty.h"

#include <string>
#include <vector>

namespace Engine {
class Random;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Level::Generation {

class LevelDifficultySetting {
public:
    LevelDifficultySetting() = default;
    LevelDifficultySetting(std::string name, float endRunTime, std::vector<AllowedDifficultyEntry> allowedDifficulties)
        : _name(std::move(name)), _endRunTime(endRunTime), _allowedDifficulties(std::move(allowedDifficulties)) {}

    const std::string& ToString() const { return _name; }
    float endRunTime() const { return _endRunTime; }
    const std::vector<AllowedDifficultyEntry>& allowedDifficulties() const { return _allowedDifficulties; }

    bool DoesAllowDifficulty(LevelChunkDifficulty difficulty) const;
    // weight is the share of the zone run so far (0 to 1); a weight past
    // every share gives the last entry.
    LevelChunkDifficulty GetDifficultyAtSequentialWeight(float weight) const;
    // Drawn from the engine's shared random.
    LevelChunkDifficulty GetWeightedRandomDifficulty() const;
    LevelChunkDifficulty GetWeightedRandomDifficulty(Engine::Random& random) const;

    static void Reflect(Engine::TypeBuilder<LevelDifficultySetting>& t);

private:
    std::string _name;
    float _endRunTime = 0.0f;
    std::vector<AllowedDifficultyEntry> _allowedDifficulties;
};

} // namespace Vellgate::Level::Generation
