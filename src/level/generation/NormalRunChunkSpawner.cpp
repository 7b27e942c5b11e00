/*
 * Turns the normal run's chunk data into spawned chunks. SetupPools makes pools from the
 * templates; the create methods then pick a LevelChunkData through the data provider and pass its
 * id to InstantiateChunk, so provider and pools have to draw on the same templates. Regular chunks
 * follow the base class's path, which is changed here through GetRuleChunkData and GetDifficulty.
 * Tutorial decks live in the provider, so progress through a tutorial is kept there. The
 * resumed-area reader and the available-zones function are optional, and have to be set before the
 * intro chunk is made to have an effect on it.
 */
#include "level/generation/NormalRunChunkSpawner.h"

#include "level/chunks/MilestoneLevelChunk.h"
#include "level/chunks/TutorialLevelChunk.h"
#include "level/generation/ILevelGenerationSettingsData.h"
#include "level/generation/INormalRunLevelChunkTemplatesData.h"
#include "level/generation/LevelChunkDataSet.h"
#include "level/generation/MilestoneLevelChunkDataSet.h"
#include "level/generation/PowerupTutorialData.h"
#include "level/generation/PrioritizedAlternativeDifficulties.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialDataExtensions.h"
#include "level/generation/TutorialProvider.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Vellgate::Level::Generation {

// The template data is kept twice: the base reaches the intro and regular templates through its
// own pointer, this class the normal run's additions through _normalTemplateData. Settings and
// tutorial provider may be null, the template data may not. The objects are held by plain pointer
// and not deleted here, so they must outlive the spawner.
NormalRunChunkSpawner::NormalRunChunkSpawner(INormalRunLevelChunkTemplatesData* chunkTemplateData,
                                             INormalRunLevelChunkDataProvider* levelChunkDataProvider,
                                             const Paths::LinePath* droneLinePathTemplate,
                                             const ILevelGenerationSettingsData* generationSettingsData,
                                             TutorialProvider* tutorialProvider)
    : ChunkSpawner(chunkTemplateData, levelChunkDataProvider, droneLinePathTemplate),
      _normalTemplateData(chunkTemplateData), _generationSettingsData(generationSettingsData),
      _tutorialProvider(tutorialProvider) {}

// True means the chunk gets no pool. Without settings no chunk is left out.
// NormalRunLevelChunkDataProvider::ShouldDisableChunk makes the same test on its own settings;
// change both together, or a padding chunk could be drawn that has no pool.
bool NormalRunChunkSpawner::ShouldDisableChunkOnAccountOfWorld(const LevelChunkDescription& chunk) const {
    if (!_generationSettingsData) return false;
    const auto& enabled = _generationSettingsData->enabledWorlds();
    auto isEnabled = [&](LevelWorld world) {
        return std::find(enabled.begin(), enabled.end(), world) != enabled.end();
    };
    if (!isEnabled(chunk.world)) return true;
    // An enabled world is not enough, because an exit could still lead the run into a disabled
    // one. With only world A enabled, a chunk of A with exits to A and B is left out; a chunk with
    // no exits is judged by its own world alone.
    for (LevelWorld exit : chunk.exitWorlds)
        if (!isEnabled(exit)) return true;
    return false;
}

void NormalRunChunkSpawner::SetupPools() {
    // The null filter means that intro, resume and tutorial chunks get pools whatever their world;
    // the enabled-world test starts further down.
    if (const auto* intros = _chunkTemplateData->introChunkTemplates()) CreateChunkPoolLists(*intros, nullptr);
    if (const auto* resumes = _normalTemplateData->resumeChunkTemplates()) CreateChunkPoolLists(*resumes, nullptr);
    auto tutorialPools = [this](const BaseTutorialData* tutorial) {
        // The provider skips finished tutorials by the same test, so such a tutorial has neither
        // pools nor a deck. Completion is read once, at set-up.
        if (!tutorial || TutorialDataExtensions::IsCompleted(*tutorial)) return;
        CreateChunkPoolLists(tutorial->levelChunks(), nullptr);
    };
    if (_tutorialProvider) tutorialPools(_tutorialProvider->primaryTutorialData());
    for (const PowerupTutorialData* tutorial : _normalTemplateData->powerupTutorialDataList())
        tutorialPools(tutorial);
    auto byWorld = [this](const LevelChunkDescription& chunk) { return ShouldDisableChunkOnAccountOfWorld(chunk); };
    if (const auto* chunks = _chunkTemplateData->chunkTemplates()) CreateChunkPoolLists(*chunks, byWorld);
    if (const auto* milestones = _normalTemplateData->milestoneChunkTemplates())
        CreateChunkPoolLists(*milestones, byWorld);
    CreateChunkPoolLists(_normalTemplateData->paddingChunkTemplates(), byWorld);
}

LevelChunk* NormalRunChunkSpawner::CreateIntroChunk(Engine::Transform* container, Engine::Vector3 position,
                                                    Engine::Vector3 forward,
                                                    const Persistence::Save::ResumeRunSaveData* resumeData,
                                                    LevelZone& zone, LevelZoneSection& zoneSection) {
    // No saved record, no reader, or a reader that finds nothing all end as an empty area. The
    // reader is tested first because calling an empty std::function throws.
    const std::optional<ResumedArea> area =
        resumeData && _resumedAreaReader ? _resumedAreaReader(*resumeData) : std::nullopt;
    if (!area) return ChunkSpawner::CreateIntroChunk(container, position, forward, resumeData, zone, zoneSection);
    // The first match in list order wins, and null entries are passed over. The chunk's own zones
    // are not compared with the saved zone.
    for (const LevelChunkData* data : _levelChunkDataProvider->resumeChunkData())
        if (data && data->world() == area->world) {
            zone = area->zone;
            zoneSection = LevelZoneSection::Middle;
            return InstantiateChunk(container, position, forward, data->id());
        }
    // Reached with zone and zoneSection still untouched. A saved world without a resume chunk is
    // an error and does not turn into a new run.
    throw Core::Util::GameException("No resume chunk data exists for " + LevelWorldName(area->world));
}

LevelZone NormalRunChunkSpawner::IntroZone(const LevelChunkData& data) {
    // Zones are bit flags, so one int can hold several. An unset function counts as nothing
    // available.
    const int available = _availableZones ? static_cast<int>(_availableZones(data.world())) : 0;
    if (available == 0) return ChunkSpawner::IntroZone(data);
    // Data zones 0b0110 with 0b0011 available leave 0b0010, so that zone is certain; with more
    // bits left, one is drawn at random.
    const int usable = static_cast<int>(data.zones()) & available;
    if (usable != 0) return static_cast<LevelZone>(Core::Util::Bit::GetRandomSetBit(usable));
    // A number ANDed with its negative keeps the lowest set bit: with 0b0110 available and data
    // zones 0b1000, nothing overlaps and the result is 0b0010.
    return static_cast<LevelZone>(available & -available);
}

LevelChunk* NormalRunChunkSpawner::CreateMilestoneChunk(Engine::Transform* container, Engine::Vector3 position,
                                                        Engine::Vector3 forward, LevelWorld world, LevelZone zone,
                                                        float unitsToNextMilestone) {
    MilestoneLevelChunkDataSet* milestones = _levelChunkDataProvider->GetMilestoneChunks(world, zone);
    if (!milestones)
        throw Engine::ArgumentOutOfRangeError("world, zone", "No milestone chunk data found for " +
                                                                 LevelWorldName(world) + " " + LevelZoneText(zone));
    // With lengths 40, 60 and 90 and 50 units to go, the 60 chunk is taken. At exactly 60 units it
    // is the 90 one, since the chunk must be longer than the distance.
    const LevelChunkData* data = milestones->GetFittingTemplate(unitsToNextMilestone);
    if (!data)
        throw Core::Util::GameException("No milestone chunk is longer than " + std::to_string(unitsToNextMilestone));
    return InstantiateChunk(container, position, forward, data->id());
}

bool NormalRunChunkSpawner::TryCreateTutorialChunk(Engine::Transform* container, Engine::Vector3 position,
                                                   Engine::Vector3 forward, const BaseTutorialData& tutorialData,
                                                   LevelChunk*& spawnedChunk) {
    // Cleared first, so a false return leaves the caller with null and not an old chunk.
    spawnedChunk = nullptr;
    // Held by reference because the draw below must move the provider's own deck forward. Throws
    // if the tutorial had no deck made at set-up.
    LevelChunkDataSet& deck = _levelChunkDataProvider->GetTutorialChunkDataSet(tutorialData);
    const LevelChunkData* data = deck.GetNextChunkData(std::numeric_limits<float>::max(), -1.0f);
    if (!data) return false;
    spawnedChunk = InstantiateChunk(container, position, forward, data->id());
    // isAtEnd is read after the draw, so it tells whether the chunk just drawn was the last one.
    // Other chunk types in a tutorial deck are spawned without being told.
    if (auto* tutorialChunk = dynamic_cast<TutorialLevelChunk*>(spawnedChunk))
        tutorialChunk->SetLastTutorialChunk(deck.isAtEnd(), tutorialData.tutorialKey());
    return true;
}

const LevelChunkData* NormalRunChunkSpawner::GetRuleChunkData(const ChunkRuleSelectionParameters& selectionParameters,
                                                              LevelChunkDifficulty& difficulty) {
    // The base may change difficulty through the reference; the padding path below leaves it as
    // the base set it.
    const LevelChunkData* data = ChunkSpawner::GetRuleChunkData(selectionParameters, difficulty);
    if (data) return data;
    LevelChunkDataSet* padding =
        _levelChunkDataProvider->GetPaddingChunks(selectionParameters.world, selectionParameters.zone);
    if (!padding)
        throw Engine::ArgumentOutOfRangeError("world, zone", "No padding chunk data found for " +
                                                                 LevelWorldName(selectionParameters.world) + " " +
                                                                 LevelZoneText(selectionParameters.zone));
    // The length limit still holds for padding, unlike the speed and in-use tests.
    return GetNextAvailableChunk(*padding, selectionParameters.maxLength, -1.0f, false);
}

LevelChunkDifficulty NormalRunChunkSpawner::GetDifficulty(LevelChunkDifficulty requestedDifficulty,
                                                          const DifficultyDecks& availableChunksByDifficulty) {
    if (availableChunksByDifficulty.contains(requestedDifficulty)) return requestedDifficulty;
    for (LevelChunkDifficulty alternative :
         _levelChunkDataProvider->GetPrioritizedAlternativeDifficulties(requestedDifficulty))
        if (availableChunksByDifficulty.contains(alternative)) return alternative;
    // Nothing has decks, so the request goes back unchanged. Callers must not take the result as
    // proof that decks exist for it.
    return requestedDifficulty;
}

} // namespace Vellgate::Level::Generation
