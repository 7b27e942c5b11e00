/*
 * Turns the designers' chunk list into a list of distinct templates, a map of enabled flags by
 * name and a list of selected names. BuildEnabledChunkLists gets each name through Describe, which
 * asks the catalogue first and reads the template itself only as a fallback. DestroyChunkTemplates
 * ends the use of the templates, after which the template accessors give null.
 */
#include "level/generation/LevelChunkTemplatesData.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "level/chunks/IntroLevelChunk.h"
#include "level/generation/LevelChunkCatalogue.h"

namespace Vellgate::Level::Generation {

void LevelChunkTemplatesData::BuildEnabledChunkLists() {
    listsAvailable = true;
    _chunkTemplates.clear();
    _enabledChunks.clear();
    const std::vector<Engine::TemplateRef<LevelChunk>>& templates = _levelChunkList.levelChunks();
    // This call pads the flags to the length of the template list, which is what makes
    // selectedForUse[i] valid for each i below.
    const std::vector<std::uint8_t>& selectedForUse = _levelChunkList.chunksSelectedForUse();
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const Engine::TemplateRef<LevelChunk>& chunk = templates[i];
        if (!chunk) continue;
        const LevelChunkDescription description = Describe(chunk);
        const bool selected = selectedForUse[i] != 0;
        if (selected) _completeChunkList.push_back(description.name);
        const auto it = _enabledChunks.find(description.name);
        // A repeated name only merges its flag: listed first with 0 and later with 1, the chunk is
        // filed once and ends up enabled. A later 0 never turns it off again.
        if (it != _enabledChunks.end()) it->second = it->second || selected;
        else AddChunkToLists(chunk, description, selected);
    }
}

// Returns a copy, so the result does not depend on the catalogue's lifetime. A path the catalogue
// lacks needs a root with a LevelChunk, otherwise this throws.
LevelChunkDescription LevelChunkTemplatesData::Describe(const Engine::TemplateReference& chunkTemplate) const {
    if (_chunkCatalogue)
        if (const LevelChunkDescription* known = _chunkCatalogue->Find(chunkTemplate.path())) return *known;
    Engine::SceneObject* root = chunkTemplate.root();
    const LevelChunk* chunk = root ? root->GetComponent<LevelChunk>() : nullptr;
    if (!chunk)
        throw Engine::InvalidDataError("Chunk template " + chunkTemplate.path() + " has no LevelChunk on its root");
    return LevelChunkDescription::Of(*chunk);
}

void LevelChunkTemplatesData::AddChunkToLists(const Engine::TemplateRef<LevelChunk>& chunk,
                                              const LevelChunkDescription& description, bool chunkEnabled) {
    _chunkTemplates.push_back(chunk);
    _enabledChunks.insert_or_assign(description.name, chunkEnabled);
}

void LevelChunkTemplatesData::DestroyTemplate(const Engine::TemplateReference& chunk) {
    // Templates from content belong to the asset database that built them.
    if (chunk.path().empty())
        if (Engine::SceneObject* root = chunk.root()) Engine::Object::Destroy(root);
}

void LevelChunkTemplatesData::DestroyChunkTemplates() {
    for (const auto& chunk : _introChunkTemplates)
        DestroyTemplate(chunk);
    for (const auto& chunk : _chunkTemplates)
        DestroyTemplate(chunk);
    // The designers' list goes too, so building again afterwards files nothing unless the list is
    // filled anew. The templates must be destroyed before this, while the references still lead to
    // their roots.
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
        .Field("_introChunkTemplates", &LevelChunkTemplatesData::_introChunkTemplates)
        .Field("_chunkCatalogue", &LevelChunkTemplatesData::_chunkCatalogue);
}

} // namespace Vellgate::Level::Generation
