#pragma once
// The normal run's chunk data: besides the rule decks, the resume chunks,
// the milestone sets and padding decks by world and zone, the longest
// template length and the order of alternative difficulties.

#include "level/generation/ILevelChunkDataProvider.h"
#include "level/generation/PrioritizedAlternativeDifficulties.h"

namespace Vellgate::Level::Generation {

class BaseTutorialData;
class LevelChunkDataSet;
class MilestoneLevelChunkDataSet;
class PowerupTutorialData;

class INormalRunLevelChunkDataProvider : public virtual ILevelChunkDataProvider {
public:
    virtual const std::vector<const LevelChunkData*>& resumeChunkData() const = 0;
    virtual float maxLevelChunkLength() const = 0;
    // Null for a world or zone without such chunks.
    virtual MilestoneLevelChunkDataSet* GetMilestoneChunks(LevelWorld world, LevelZone zone) = 0;
    virtual LevelChunkDataSet* GetPaddingChunks(LevelWorld world, LevelZone zone) = 0;
    virtual const std::vector<PowerupTutorialData*>& powerupTutorialDataList() const = 0;
    // GameException "levelChunk data does not exist for <tutorial>" for a
    // tutorial without a deck (completed at set-up).
    virtual LevelChunkDataSet& GetTutorialChunkDataSet(const BaseTutorialData& tutorialData) = 0;
    // Every tutorial deck back to its first card, order kept.
    virtual void ResetProgressInTutorials() = 0;
    // 0 when the world and zone have no milestone chunks.
    virtual float GetMaxMilestoneLength(LevelWorld world, LevelZone zone) const = 0;
    // Over the generation settings' chunk difficulties; valid while they are.
    virtual PrioritizedAlternativeDifficulties
    GetPrioritizedAlternativeDifficulties(LevelChunkDifficulty originalDifficulty) const = 0;
};

} // namespace Vellgate::Level::Generation
