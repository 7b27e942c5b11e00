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
// A milestone chunk is the shortest of the world and zone's milestone set
// longer than the distance to the milestone. A tutorial chunk is the next
// card of its tutorial's deck (no length or speed test); a
// TutorialLevelChunk learns whether it ends the sequence and the tutorial's
// key. Tutorial chunks get pools only for tutorials unfinished at set-up.
//
// A resumed run starts on the first resume chunk of its saved world, in the
// saved zone, section Middle. The level cannot read the resume record
// itself: the run core hands it a reader (SetResumedAreaReader); without
// one, or when the reader finds no area, the run starts as a new one.
//
// Fails: as ChunkSpawner; ArgumentOutOfRangeError("world, zone", "No
// padding chunk data found for <world> <zone>") when the fallback has no
// padding deck, and ("world, zone", "No milestone chunk data found for
// <world> <zone>") without a milestone set; GameException "No resume chunk
// data exists for <world>" when the saved world has no resume chunk.

#include "level/generation/ChunkSpawner.h"
#include "level/generation/INormalRunChunkSpawner.h"
#include "level/generation/INormalRunLevelChunkDataProvider.h"

#include <functional>
#include <optional>

namespace Vellgate::Level::Generation {

class ILevelGenerationSettingsData;
class INormalRunLevelChunkTemplatesData;
class TutorialProvider;

// The world and zone a resumed run stopped in.
struct ResumedArea {
    LevelWorld world = LevelWorld::Main;
    LevelZone zone = LevelZone::Zone1;
};

class NormalRunChunkSpawner : public ChunkSpawner<INormalRunLevelChunkDataProvider>, public INormalRunChunkSpawner {
public:
    NormalRunChunkSpawner(INormalRunLevelChunkTemplatesData* chunkTemplateData,
                          INormalRunLevelChunkDataProvider* levelChunkDataProvider,
                          const Paths::LinePath* droneLinePathTemplate,
                          const ILevelGenerationSettingsData* generationSettingsData,
                          TutorialProvider* tutorialProvider);

    INormalRunLevelChunkTemplatesData* levelChunkTemplatesData() const { return _normalTemplateData; }

    using ResumedAreaReader = std::function<std::optional<ResumedArea>(const Persistence::Save::ResumeRunSaveData&)>;
    void SetResumedAreaReader(ResumedAreaReader reader) { _resumedAreaReader = std::move(reader); }
    // The zones of a world the player may run in (its unlocked ones); the
    // intro stands in one of them.
    using AvailableZones = std::function<LevelZone(LevelWorld)>;
    void SetAvailableZones(AvailableZones zones) { _availableZones = std::move(zones); }
    // One of the data's zones that is available, at random; without one,
    // the lowest available zone of its world; with nothing available, one
    // of the data's zones.
    LevelZone IntroZone(const LevelChunkData& data) override;

    LevelChunk* CreateIntroChunk(Engine::Transform* container, Engine::Vector3 position, Engine::Vector3 forward,
                                 const Persistence::Save::ResumeRunSaveData* resumeData, LevelZone& zone,
                                 LevelZoneSection& zoneSection) override;
    LevelChunk* CreateChunk(Engine::Transform* container, Engine::Vector3 position, Engine::Vector3 forward,
                            const ChunkSelectionParameters& selectionParameters) override {
        return ChunkSpawner::CreateChunk(container, position, forward, selectionParameters);
    }
    LevelChunk* CreateMilestoneChunk(Engine::Transform* container, Engine::Vector3 position, Engine::Vector3 forward,
                                     LevelWorld world, LevelZone zone, float unitsToNextMilestone) override;
    bool TryCreateTutorialChunk(Engine::Transform* container, Engine::Vector3 position, Engine::Vector3 forward,
                                const BaseTutorialData& tutorialData, LevelChunk*& spawnedChunk) override;

protected:
    void SetupPools() override;
    const LevelChunkData* GetRuleChunkData(const ChunkRuleSelectionParameters& selectionParameters,
                                           LevelChunkDifficulty& difficulty) override;
    LevelChunkDifficulty GetDifficulty(LevelChunkDifficulty requestedDifficulty,
                                       const DifficultyDecks& availableChunksByDifficulty) override;

private:
    bool ShouldDisableChunkOnAccountOfWorld(const LevelChunkDescription& chunk) const;

    INormalRunLevelChunkTemplatesData* _normalTemplateData;
    const ILevelGenerationSettingsData* _generationSettingsData;
    TutorialProvider* _tutorialProvider;
    ResumedAreaReader _resumedAreaReader;
    AvailableZones _availableZones;
};

} // namespace Vellgate::Level::Generation
