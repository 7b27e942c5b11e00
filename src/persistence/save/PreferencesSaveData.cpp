/*
 * Describes six preferences to the type builder. Music and sound effects are plain flags that
 * start on, while language, the two graphics choices and the benchmark result are optional and can
 * stay unset.
 */
#include "persistence/save/PreferencesSaveData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void PreferencesSaveData::Reflect(Engine::TypeBuilder<PreferencesSaveData>& t) {
    t.Name("PreferencesSaveData")
        .Field("language", &PreferencesSaveData::language)
        .Field("music", &PreferencesSaveData::music)
        .Field("soundEffects", &PreferencesSaveData::soundEffects)
        .Field("highQualityGraphics", &PreferencesSaveData::highQualityGraphics)
        .Field("highFrameRate", &PreferencesSaveData::highFrameRate)
        .Field("benchmarkResult", &PreferencesSaveData::benchmarkResult);
}

} // namespace Vellgate::Persistence::Save
