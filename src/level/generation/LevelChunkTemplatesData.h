#pragma once
// A game mode's chunk templates. BuildEnabledChunkLists files each distinct
// template of the designers' list once (a name listed twice is kept at its
// first occurrence, enabled when any occurrence is selected) and lists the
// names of the selected occurrences in order, reading the names from the
// chunk catalogue (_chunkCatalogue), so no template is built for it.
// DestroyChunkTemplates destroys the templates made in code (the asset
// database keeps those it built) and drops the lists; the built names and
// flags stay.

#include "level/generation/ILevelChunkTemplatesData.h"
#include "level/generation/LevelChunkList.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Generation {

class LevelChunkCatalogue;

class LevelChunkTemplatesData : public virtual ILevelChunkTemplatesData {
public:
    int levelChunkPoolPreAllocationCount() const override { return _levelChunkPoolAllocationCount; }
    const std::vector<Engine::TemplateRef<IntroLevelChunk>>* introChunkTemplates() const override {
        return listsAvailable ? &_introChunkTemplates : nullptr;
    }
    const std::vector<Engine::TemplateRef<LevelChunk>>* chunkTemplates() const override {
        return listsAvailable ? &_chunkTemplates : nullptr;
    }
    LevelChunkDescription Describe(const Engine::TemplateReference& chunkTemplate) const override;
    const EnabledChunks& enabledChunks() const override { return _enabledChunks; }
    const std::vector<std::string>& completeChunkList() const override { return _completeChunkList; }
    void BuildEnabledChunkLists() override;
    void DestroyChunkTemplates() override;

    int _levelChunkPoolAllocationCount = 1;
    LevelChunkList _levelChunkList;
    std::vector<Engine::TemplateRef<IntroLevelChunk>> _introChunkTemplates;
    const LevelChunkCatalogue* _chunkCatalogue = nullptr;
    bool listsAvailable = true;

    // The designer fields as content stores them; the built lists are not stored.
    static void Reflect(Engine::TypeBuilder<LevelChunkTemplatesData>& t);

protected:
    virtual void AddChunkToLists(const Engine::TemplateRef<LevelChunk>& chunk, const LevelChunkDescription& description,
                                 bool chunkEnabled);
    static void DestroyTemplate(const Engine::TemplateReference& chunk);

    std::vector<Engine::TemplateRef<LevelChunk>> _chunkTemplates;
    EnabledChunks _enabledChunks;
    std::vector<std::string> _completeChunkList;
};

} // namespace Vellgate::Level::Generation
