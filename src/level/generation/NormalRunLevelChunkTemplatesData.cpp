/*
 * Extends the base class's list building and teardown with what a normal run adds. While the base
 * builds its lists, AddChunkToLists is called with each chunk's description and keeps the greatest
 * length seen; teardown destroys the resume and milestone templates before handing over to the
 * base.
 */
#include "level/generation/NormalRunLevelChunkTemplatesData.h"

#include "engine/reflect/TypeBuilder.h"
#include "level/chunks/LevelChunk.h"
#include "level/chunks/MilestoneLevelChunk.h"
#include "level/chunks/TutorialLevelChunk.h"
#include "level/generation/PowerupTutorialData.h"

namespace Vellgate::Level::Generation {

void NormalRunLevelChunkTemplatesData::BuildEnabledChunkLists() {
    // Reset before the base build, not after it: a later reset would wipe the maximum gathered
    // during the build, and no reset would keep a stale one.
    _maxLevelChunkLength = 0.0f;
    LevelChunkTemplatesData::BuildEnabledChunkLists();
}

void NormalRunLevelChunkTemplatesData::AddChunkToLists(const Engine::TemplateRef<LevelChunk>& chunk,
                                                       const LevelChunkDescription& description, bool chunkEnabled) {
    LevelChunkTemplatesData::AddChunkToLists(chunk, description, chunkEnabled);
    // chunkEnabled is not consulted, so lengths 30, 50 and 40 give 50 even if the 50 is disabled.
    if (description.length > _maxLevelChunkLength) _maxLevelChunkLength = description.length;
}

void NormalRunLevelChunkTemplatesData::DestroyChunkTemplates() {
    for (const auto& chunk : _resumeChunkTemplates)
        DestroyTemplate(chunk);
    for (const auto& chunk : _milestoneChunkTemplates)
        DestroyTemplate(chunk);
    _resumeChunkTemplates.clear();
    _milestoneChunkTemplates.clear();
    LevelChunkTemplatesData::DestroyChunkTemplates();
}

void NormalRunLevelChunkTemplatesData::Reflect(Engine::TypeBuilder<NormalRunLevelChunkTemplatesData>& t) {
    // _maxLevelChunkLength is left out because building the lists derives it again.
    t.Name("NormalRunLevelChunkTemplatesData")
        .Base<LevelChunkTemplatesData>()
        .Implements<INormalRunLevelChunkTemplatesData>()
        .Field("_resumeChunkTemplates", &NormalRunLevelChunkTemplatesData::_resumeChunkTemplates)
        .Field("_paddingChunkTemplates", &NormalRunLevelChunkTemplatesData::_paddingChunkTemplates)
        .Field("_milestoneChunkTemplates", &NormalRunLevelChunkTemplatesData::_milestoneChunkTemplates)
        .Field("_powerupTutorialDataList", &NormalRunLevelChunkTemplatesData::_powerupTutorialDataList);
}

} // namespace Vellgate::Level::Generation
