/*
 * Chooses a chunk difficulty from weighted entries, either by progress through a zone or at
 * random. Both ways add up the weights and then walk the entries in list order, subtracting as
 * they go, so weights need not add up to 1. Entry order decides the sequence in the first case,
 * but not the odds in the second.
 */
#include "level/generation/LevelDifficultySetting.h"

#include "engine/base/Random.h"
#include "engine/base/TextFormat.h"
#include "engine/loop/Console.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level::Generation {

namespace {

constexpr const char* NoDifficulties = "No allowed difficulties set for level difficulty setting!";

} // namespace

bool LevelDifficultySetting::DoesAllowDifficulty(LevelChunkDifficulty difficulty) const {
    for (const AllowedDifficultyEntry& entry : _allowedDifficulties)
        if (entry.difficulty() == difficulty) return true;
    return false;
}

LevelChunkDifficulty LevelDifficultySetting::GetDifficultyAtSequentialWeight(float weight) const {
    if (_allowedDifficulties.empty()) {
        Engine::Console::LogError(NoDifficulties);
        return LevelChunkDifficulty::Easy;
    }
    float sum = 0.0f;
    for (const AllowedDifficultyEntry& entry : _allowedDifficulties)
        sum += entry.weight();
    for (const AllowedDifficultyEntry& entry : _allowedDifficulties) {
        // Each weight counts as its share of the sum. With weights 1 and 3 the shares are 0.25 and
        // 0.75: a weight of 0.2 gives the first entry, and 0.5 leaves 0.25, which the second entry
        // uses up. Exactly 0.25 still gives the first.
        weight -= entry.weight() / sum;
        if (weight <= 0.0f) return entry.difficulty();
    }
    return _allowedDifficulties.back().difficulty();
}

LevelChunkDifficulty LevelDifficultySetting::GetWeightedRandomDifficulty() const {
    return GetWeightedRandomDifficulty(Engine::Random::shared());
}

LevelChunkDifficulty LevelDifficultySetting::GetWeightedRandomDifficulty(Engine::Random& random) const {
    if (_allowedDifficulties.empty()) {
        Engine::Console::LogError(NoDifficulties);
        return LevelChunkDifficulty::Easy;
    }
    float sum = 0.0f;
    for (const AllowedDifficultyEntry& entry : _allowedDifficulties)
        sum += entry.weight();
    float r = random.Range(0.0f, sum);
    for (const AllowedDifficultyEntry& entry : _allowedDifficulties) {
        // Here r is on the scale of the raw weights. With weights 1 and 3, a draw of 2.5 passes
        // the first entry, becomes 1.5 and picks the second.
        if (r <= entry.weight()) return entry.difficulty();
        r -= entry.weight();
    }
    Engine::Console::LogError(
        Engine::Format("For some reason we didn't find a weighted difficulty. weighted sum: {0} random: {1}", sum, r));
    return LevelChunkDifficulty::Easy;
}

void LevelDifficultySetting::Reflect(Engine::TypeBuilder<LevelDifficultySetting>& t) {
    t.Name("LevelDifficultySetting")
        .Field("_name", &LevelDifficultySetting::_name)
        .Field("_endRunTime", &LevelDifficultySetting::_endRunTime)
        .Field("_allowedDifficulties", &LevelDifficultySetting::_allowedDifficulties);
}

} // namespace Vellgate::Level::Generation
