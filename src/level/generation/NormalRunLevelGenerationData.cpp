/*
 * Registers the asset's three fields with the type builder under their member names, so that the
 * starting areas, the settings pointer and the chunk templates can be filled in from content.
 */
#include "level/generation/NormalRunLevelGenerationData.h"

#include "engine/reflect/TypeBuilder.h"
#include "level/generation/LevelGenerationSettingsData.h"

namespace Vellgate::Level::Generation {

void NormalRunLevelGenerationData::Reflect(Engine::TypeBuilder<NormalRunLevelGenerationData>& t) {
    t.Name("NormalRunLevelGenerationData")
        .Field("_initialAreaUnlocks", &NormalRunLevelGenerationData::_initialAreaUnlocks)
        .Field("_levelGenerationSettingsData", &NormalRunLevelGenerationData::_levelGenerationSettingsData)
        .Field("_levelChunkTemplatesData", &NormalRunLevelGenerationData::_levelChunkTemplatesData);
}

} // namespace Vellgate::Level::Generation
