#pragma once
// The normal run's generation data as one asset: the areas every player
// starts with, the generation settings and the chunk templates. The
// templates are the designers' lists; the mode builds them
// (BuildEnabledChunkLists) when it sets itself up.

#include "level/generation/LevelArea.h"
#include "level/generation/NormalRunLevelChunkTemplatesData.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Generation {

class LevelGenerationSettingsData;

class NormalRunLevelGenerationData {
public:
    const std::vector<LevelArea>& initialAreaUnlocks() const { return _initialAreaUnlocks; }
    LevelGenerationSettingsData* levelGenerationSettingsData() const { return _levelGenerationSettingsData; }
    NormalRunLevelChunkTemplatesData& levelChunkTemplateData() { return _levelChunkTemplatesData; }
    const NormalRunLevelChunkTemplatesData& levelChunkTemplateData() const { return _levelChunkTemplatesData; }

    std::vector<LevelArea> _initialAreaUnlocks;
    LevelGenerationSettingsData* _levelGenerationSettingsData = nullptr;
    NormalRunLevelChunkTemplatesData _levelChunkTemplatesData;

    static void Reflect(Engine::TypeBuilder<NormalRunLevelGenerationData>& t);
};

} // namespace Vellgate::Level::Generation
