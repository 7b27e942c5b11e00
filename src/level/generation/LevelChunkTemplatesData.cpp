#include "level/generation/LevelChunkTemplatesData.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "level/chunks/IntroLevelChunk.h"

namespace Vellgate::Level::Generation {

void LevelChunkTemplatesData::BuildEnabledChunkLists() {
    listsAvailable = true;
    _chunkTemplates.clear();
    _enabledChunks.clear();
    const std::vector<LevelChunk*>& templates = _levelChunkList.levelChunks();
    const std::vector<std::uint8_t>& selectedForUse = _levelChunkList.chunksSelectedForUse();
    for (std::size_t i = 0; i < templates.size(); ++i) {
        LevelChunk* chunk = templates[i];
        if (!chunk) continue;
        const bool selected = selectedForUse[i] != 0;
        if (selected) _completeChunkList.push_back(chunk->name());
        const auto it = _enabledChunks.find(chunk->name());
        if (it != _enabledChunks.end())
            it->second = it->second || selected;
        else
            AddChunkToLists(chunk, selected);
    }
}

void LevelChunkTemplatesData::AddChunkToLists(LevelChunk* chunk, bool chunkEnabled) {
    _chunkTemplates.push_back(chunk);
    _enabledChunks.insert_or_assign(chunk->name(), chunkEnabled);
}

void LevelChunkTemplatesData::DestroyTemplate(LevelChunk* chunk) {
    if (chunk && chunk->sceneObject()) Engine::Object::Destroy(chunk->sceneObject());
}

void LevelChunkTemplatesData::DestroyChunkTemplates() {
    for (IntroLevelChunk* chunk : _introChunkTemplates) DestroyTemplate(chunk);
    for (LevelChunk* chunk : _chunkTemplates) DestroyTemplate(chunk);
    _levelChunkList = {};
    _introChunkTemplates.clear();
    _chunkTemplates.clear();
    listsAvailable = false;
}

void LevelChunkTemplatesData::Reflect(Engine::TypeBuilder<LevelChunkTemplatesData>& t) {
    t.Name("LevelChunkTemplatesData")
        .Implements<ILevelChunkTemplatesData>()
        .Field("_levelChunkPoolAllocationCount", &LevelChunkTemplatesData::_levelChunkPoolAllocationCount)
        .Field("_levelChunkList", &LevelChunkTemplatesData::_levelChunkList)
        .Field("_introChunkTemplates", &LevelChunkTemplatesData::_introChunkTemplates);
}

} // namespace Vellgate::Level::Generation
