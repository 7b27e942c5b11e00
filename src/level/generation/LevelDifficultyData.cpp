/*
 * Registers the list of difficulty settings under its stored name and ties the asset to the
 * ILevelDifficultyData interface it implements.
 */
#include "level/generation/LevelDifficultyData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level::Generation {

void LevelDifficultyData::Reflect(Engine::TypeBuilder<LevelDifficultyData>& t) {
    t.Name("LevelDifficultyData")
        .Implements<ILevelDifficultyData>()
        .Field("_levelDifficultySettings", &LevelDifficultyData::_levelDifficultySettings);
}

} // namespace Vellgate::Level::Generation
