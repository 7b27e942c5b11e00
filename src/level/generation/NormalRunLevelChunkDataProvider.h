#pragma once
// The normal run's chunk data: the rule decks of the base provider over the
// enabled worlds only (a chunk of another world, or with an exit into one,
// takes no part), plus the resume chunks, the milestone sets and padding
// decks of every (world, zone) their templates allow, and a deck that does
// not reshuffle for each tutorial unfinished when it is set up (the primary
// tutorial first, then the powerup tutorials in list order).
//
// Fails: set-up throws ArgumentError from a milestone set when two milestone
// templates of one world and zone have the same length.

#include "level/generation/INormalRunLevelChunkDataProvider.h"
#include "level/generation/LevelChunkDataProvider.h"
#include "level/generation/LevelChunkDataSet.h"
#include "level/generation/MilestoneLevelChunkDataSet.h"

#include <map>

namespace Vellgate::Level::Generation {

class ILevelGenerationSettingsData;
class INormalRunLevelChunkTemplatesData;
class TutorialProvider;

class NormalRunLevelChunkDataProvider final : public LevelChunkDataProvider, public INormalRunLevelChunkDataProvider {
public:
    NormalRunLevelChunkDataProvider(INormalRunLevelChunkTemplatesData* chunkTemplateData,
                                    const ILevelGenerationSettingsData* generationSettingsData,
                                    const TutorialProvider* tutorialProvider = nullptr);

    const std::vector<const LevelChunkData*>& resumeChunkData() const override { return _resumeChunkData; }
    float maxLevelChunkLength() const override;
    MilestoneLevelChunkDataSet* GetMilestoneChunks(LevelWorld world, LevelZone zone) override;
    LevelChunkDataSet* GetPaddingChunks(LevelWorld world, LevelZone zone) override;
    float GetMaxMilestoneLength(LevelWorld world, LevelZone zone) const override;
    const std::vector<PowerupTutorialData*>& powerupTutorialDataList() const override;
    LevelChunkDataSet& GetTutorialChunkDataSet(const BaseTutorialData& tutorialData) override;
    void ResetProgressInTutorials() override;
    PrioritizedAlternativeDifficulties
    GetPrioritizedAlternativeDifficulties(LevelChunkDifficulty originalDifficulty) const override;

    // Debug runs file their own chunk selection.
    void DebugSetLevelChunkList(LevelChunks levelChunkList) { levelChunks = std::move(levelChunkList); }

protected:
    bool ShouldDisableChunk(const LevelChunkDescription& chunk) const override;
    void SetupData() override;

private:
    bool IsWorldEnabled(LevelWorld world) const;
    void CreateTutorialDeck(const BaseTutorialData* tutorialData, std::vector<const LevelChunkData*>* list);

    const ILevelGenerationSettingsData* _generationSettingsData;
    INormalRunLevelChunkTemplatesData* _chunkTemplateData;
    const TutorialProvider* _tutorialProvider;
    std::vector<const LevelChunkData*> _resumeChunkData;
    // In the order the decks were made (no iteration over pointer order).
    std::vector<std::pair<const BaseTutorialData*, LevelChunkDataSet>> _tutorialChunkData;
    std::vector<const LevelChunkData*> _powerupTutorialChunkData;
    std::map<LevelWorld, std::map<LevelZone, MilestoneLevelChunkDataSet>> _milestoneChunks;
    std::map<LevelWorld, std::map<LevelZone, LevelChunkDataSet>> _paddingChunks;
};

} // namespace Vellgate::Level::Generation
