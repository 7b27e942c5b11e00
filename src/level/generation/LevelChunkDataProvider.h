#pragma once
// The chunk data of a game mode. DoInit makes one chunk data per template
// (the first of a name is the one kept by name) from its description (the
// chunk catalogue's, so no template is built), then files every enabled
// chunk that has data into one deck per (zone, section) pair it allows.
// The provider owns every chunk data it made; decks point into them.
//
// Fails: as ILevelChunkDataProvider; DoInit throws ArgumentNullError
// "chunkTemplateData" when built without templates data.

#include "level/generation/ILevelChunkDataProvider.h"

#include <memory>

namespace Engine {
class TemplateReference;
}

namespace Vellgate::Level {
class LevelChunk;
}

namespace Vellgate::Level::Generation {

class ILevelChunkTemplatesData;
struct LevelChunkDescription;

class LevelChunkDataProvider : public virtual ILevelChunkDataProvider {
public:
    explicit LevelChunkDataProvider(ILevelChunkTemplatesData* chunkTemplateData);
    ~LevelChunkDataProvider() override;

    const std::vector<const LevelChunkData*>& introChunkData() const override { return _introChunkData; }
    const ChunkDataByName& levelChunkDataByChunkName() const override { return _levelChunkDataByChunkName; }
    const std::vector<std::string>& completeChunkList() const override;
    const EnabledChunks& enabledChunks() const override;
    DifficultyDecks& GetLevelChunksByDifficulty(LevelWorld world, LevelZone zone, LevelZoneSection section) override;
    DifficultiesBySection GetAvailableDifficultyBySection(LevelWorld world, LevelZone zone) const override;

    void DoInit();

    LevelChunks levelChunks;
    EnabledChunks enabledLevelChunks;

protected:
    virtual bool ShouldDisableChunk(const LevelChunkDescription& /*chunk*/) const { return false; }
    virtual void SetupData();
    void BuildChunkList(LevelChunks& target) const;
    const LevelChunkData* CreateChunkData(const LevelChunkDescription& description);
    // What the decks choose the template by, without building it when the
    // chunk catalogue knows it.
    LevelChunkDescription Describe(const Engine::TemplateReference& chunkTemplate) const;

private:
    ILevelChunkTemplatesData* _chunkTemplateData;
    std::vector<std::unique_ptr<LevelChunkData>> _ownedChunkData;
    std::vector<const LevelChunkData*> _introChunkData;
    ChunkDataByName _levelChunkDataByChunkName;
};

} // namespace Vellgate::Level::Generation
