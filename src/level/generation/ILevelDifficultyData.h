#pragma once
// The chunk-difficulty settings of a run, in ascending endRunTime order.

#include <vector>

namespace Vellgate::Level::Generation {

class LevelDifficultySetting;

class ILevelDifficultyData {
public:
    virtual ~ILevelDifficultyData() = default;
    virtual const std::vector<LevelDifficultySetting>& levelDifficultySettings() const = 0;
};

} // namespace Vellgate::Level::Generation
