#pragma once
// The normal run's chunk templates: besides the chunk list, the resume
// chunks (a resumed run starts with the first one of its world), the
// milestone and padding chunks, and the longest length over the distinct
// templates of the chunk list, selected or not.

#include "level/generation/INormalRunLevelChunkTemplatesData.h"
#include "level/generation/LevelChunkTemplatesData.h"

namespace Vellgate::Level::Generation {

class NormalRunLevelChunkTemplatesData final : public LevelChunkTemplatesData,
                                               public INormalRunLevelChunkTemplatesData {
public:
    void BuildEnabledChunkLists() override;
    void DestroyChunkTemplates() override;

    const std::vector<Engine::TemplateRef<LevelChunk>>* resumeChunkTemplates() const override {
        return listsAvailable ? &_resumeChunkTemplates : nullptr;
    }
    const std::vector<Engine::TemplateRef<MilestoneLevelChunk>>* milestoneChunkTemplates() const override {
        return listsAvailable ? &_milestoneChunkTemplates : nullptr;
    }
    const std::vector<Engine::TemplateRef<LevelChunk>>& paddingChunkTemplates() const override {
        return _paddingChunkTemplates;
    }
    const std::vector<PowerupTutorialData*>& powerupTutorialDataList() const override {
        return _powerupTutorialDataList;
    }
    float maxLevelChunkLength() const override { return _maxLevelChunkLength; }

    std::vector<Engine::TemplateRef<LevelChunk>> _resumeChunkTemplates;
    std::vector<Engine::TemplateRef<MilestoneLevelChunk>> _milestoneChunkTemplates;
    std::vector<Engine::TemplateRef<LevelChunk>> _paddingChunkTemplates;
    std::vector<PowerupTutorialData*> _powerupTutorialDataList;

    // The lists as content stores them.
    static void Reflect(Engine::TypeBuilder<NormalRunLevelChunkTemplatesData>& t);

protected:
    void AddChunkToLists(const Engine::TemplateRef<LevelChunk>& chunk, const LevelChunkDescription& description,
                         bool chunkEnabled) override;

private:
    float _maxLevelChunkLength = 0.0f;
};

} // namespace Vellgate::Level::Generation
