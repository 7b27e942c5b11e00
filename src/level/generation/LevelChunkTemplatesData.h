#pragma once
// A game mode's chunk templates. BuildEnabledChunkLists files each distinct
// template of the designers' list once (a name listed twice is kept at its
// first occurrence, enabled when any occurrence is selected) and lists the
// names of the selected occurrences in order. DestroyChunkTemplates destroys
// the template objects and drops the lists; the built names and flags stay.

#include "level/generation/ILevelChunkTemplatesData.h"
#include "level/generation/LevelChunkList.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Generation {

class LevelChunkTemplatesData : public virtual ILevelChunkTemplatesData {
public:
    int levelChunkPoolPreAllocationCount() const override { return _levelChunkPoolAllocationCount; }
    const std::vector<IntroLevelChunk*>* introChunkTemplates() const override {
        return listsAvailable ? &_introChunkTemplates : nullptr;
    }
    const std::vector<LevelChunk*>* chunkTemplates() const override {
        return listsAvailable ? &_chunkTemplates : nullptr;
    }
    const EnabledChunks& enabledChunks() const override { return _enabledChunks; }
    const std::vector<std::string>& completeChunkList() const override { return _completeChunkList; }
    void BuildEnabledChunkLists() override;
    void DestroyChunkTemplates() override;

    int _levelChunkPoolAllocationCount = 1;
    LevelChunkList _levelChunkList;
    std::vector<IntroLevelChunk*> _introChunkTemplates;
    bool listsAvailable = true;

    // The designer fields as content stores them; the built lists are not stored.
    static void Reflect(Engine::TypeBuilder<LevelChunkTemplatesData>& t);

protected:
    virtual void AddChunkToLists(LevelChunk* chunk, bool chunkEnabled);
    static void DestroyTemplate(LevelChunk* chunk);

    std::vector<LevelChunk*> _chunkTemplates;
    EnabledChunks _enabledChunks;
    std::vector<std::string> _completeChunkList;
};

} // namespace Vellgate::Level::Generation
