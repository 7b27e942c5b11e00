#pragma once
// Designer data asset: the chunk-difficulty settings by estimated run time.

#include "level/generation/ILevelDifficultyData.h"
#include "level/generation/LevelDifficultySetting.h"

namespace Vellgate::Level::Generation {

class LevelDifficultyData : public ILevelDifficultyData {
public:
    const std::vector<LevelDifficultySetting>& levelDifficultySettings() const override {
        return _levelDifficultySettings;
    }

    std::vector<LevelDifficultySetting> _levelDifficultySettings;

    static void Reflect(Engine::TypeBuilder<LevelDifficultyData>& t);
};

} // namespace Vellgate::Level::Generation
