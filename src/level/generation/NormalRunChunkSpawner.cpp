#include "level/generation/NormalRunChunkSpawner.h"

#include "level/chunks/MilestoneLevelChunk.h"
#include "level/generation/ILevelGenerationSettingsData.h"
#include "level/generation/INormalRunLevelChunkTemplatesData.h"
#include "level/generation/PrioritizedAlternativeDifficulties.h"

#include <algorithm>

namespace Vellgate::Level::Generation {

NormalRunChunkSpawner::NormalRunChunkSpawner(INormalRunLevelChunkTemplatesData* chunkTemplateData,
                                             INormalRunLevelChunkDataProvider* levelChunkDataProvider,
                                             const Paths::LinePath* droneLinePathTemplate,
                                             const ILevelGenerationSettingsData* generationSettingsData,
                                             TutorialProvider* tutorialProvider)
    : ChunkSpawner(chunkTemplateData, levelChunkDataProvider, droneLinePathTemplate),
      _normalTemplateData(chunkTemplateData), _generationSettingsData(generationSettingsData),
      _tutorialProvider(tutorialProvider) {}

bool NormalRunChunkSpawner::ShouldDisableChunkOnAccountOfWorld(const LevelChunk& chunk) const {
    if (!_generationSettingsData) return false;
    const auto& enabled = _generationSettingsData->enabledWorlds();
    auto isEnabled = [&](LevelWorld world) { return std::find(enabled.begin(), enabled.end(), world) != enabled.end(); };
    if (!isEnabled(chunk.world())) return true;
    if (const auto& exits = chunk.exitConfigs())
        for (const ConnectionConfig& exit : *exits)
            if (!isEnabled(exit.world())) return true;
    return false;
}

void NormalRunChunkSpawner::SetupPools() {
    if (const auto* intros = _chunkTemplateData->introChunkTemplates()) CreateChunkPoolLists(*intros, nullptr);
    if (const auto* resumes = _normalTemplateData->resumeChunkTemplates()) CreateChunkPoolLists(*resumes, nullptr);
    // Tutorial chunks get their pools with the tutorials.
    auto byWorld = [this](const LevelChunk& chunk) { return ShouldDisableChunkOnAccountOfWorld(chunk); };
    if (const auto* chunks = _chunkTemplateData->chunkTemplates()) CreateChunkPoolLists(*chunks, byWorld);
    if (const auto* milestones = _normalTemplateData->milestoneChunkTemplates())
        CreateChunkPoolLists(*milestones, byWorld);
    CreateChunkPoolLists(_normalTemplateData->paddingChunkTemplates(), byWorld);
}

const LevelChunkData* NormalRunChunkSpawner::GetRuleChunkData(const ChunkRuleSelectionParameters& selectionParameters,
                                                              LevelChunkDifficulty& difficulty) {
    const LevelChunkData* data = ChunkSpawner::GetRuleChunkData(selectionParameters, difficulty);
    if (data) return data;
    LevelChunkDataSet* padding =
        _levelChunkDataProvider->GetPaddingChunks(selectionParameters.world, selectionParameters.zone);
    if (!padding)
        throw Engine::ArgumentOutOfRangeError("world, zone", "No padding chunk data found for " +
                                                                 LevelWorldName(selectionParameters.world) + " " +
                                                                 LevelZoneText(selectionParameters.zone));
    return GetNextAvailableChunk(*padding, selectionParameters.maxLength, -1.0f, false);
}

LevelChunkDifficulty NormalRunChunkSpawner::GetDifficulty(LevelChunkDifficulty requestedDifficulty,
                                                          const DifficultyDecks& availableChunksByDifficulty) {
    if (availableChunksByDifficulty.contains(requestedDifficulty)) return requestedDifficulty;
    for (LevelChunkDifficulty alternative :
         _levelChunkDataProvider->GetPrioritizedAlternativeDifficulties(requestedDifficulty))
        if (availableChunksByDifficulty.contains(alternative)) return alternative;
    return requestedDifficulty;
}

} // namespace Vellgate::Level::Generation
