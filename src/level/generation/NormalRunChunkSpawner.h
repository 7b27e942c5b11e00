#pragma once
// The chunk spawner of the normal run. Besides the generic spawner's pools
// it makes pools for the resume chunks and the padding chunks; regular and
// padding templates of a world that is not enabled (or with an exit into
// one) get none.
//
// When no rule chunk is available (every fitting chunk is in use or
// locked), the padding deck of the record's world and zone supplies the
// chunk, with no speed test and no in-use limit; the difficulty reported is
// the one the rule step used. A requested difficulty without decks falls
// back to the nearest one that has them (easier first).
//
// Fails: as ChunkSpawner, and ArgumentOutOfRangeError("world, zone", "No
// padding chunk data found for <world> <zone>") when the fallback has no
// padding deck.

#include "level/generation/ChunkSpawner.h"
#include "level/generation/INormalRunLevelChunkDataProvider.h"

namespace Vellgate::Level::Generation {

class ILevelGenerationSettingsData;
class INormalRunLevelChunkTemplatesData;
class TutorialProvider;

class NormalRunChunkSpawner : public ChunkSpawner<INormalRunLevelChunkDataProvider> {
public:
    NormalRunChunkSpawner(INormalRunLevelChunkTemplatesData* chunkTemplateData,
                          INormalRunLevelChunkDataProvider* levelChunkDataProvider,
                          const Paths::LinePath* droneLinePathTemplate,
                          const ILevelGenerationSettingsData* generationSettingsData,
                          TutorialProvider* tutorialProvider);

    INormalRunLevelChunkTemplatesData* levelChunkTemplatesData() const { return _normalTemplateData; }

protected:
    void SetupPools() override;
    const LevelChunkData* GetRuleChunkData(const ChunkRuleSelectionParameters& selectionParameters,
                                           LevelChunkDifficulty& difficulty) override;
    LevelChunkDifficulty GetDifficulty(LevelChunkDifficulty requestedDifficulty,
                                       const DifficultyDecks& availableChunksByDifficulty) override;

private:
    bool ShouldDisableChunkOnAccountOfWorld(const LevelChunk& chunk) const;

    INormalRunLevelChunkTemplatesData* _normalTemplateData;
    const ILevelGenerationSettingsData* _generationSettingsData;
    TutorialProvider* _tutorialProvider;
};

} // namespace Vellgate::Level::Generation
