/*
 * Builds and owns what a normal run's track generation needs: its own settings and templates, the
 * zone and chunk providers, the spawner and the generator. The constructor wires them in order of
 * dependence, each part taking pointers to those made before it. FinishLoading then does the pool
 * work once, as a separate step. The zone provider is shared by the generator, the spawner and the
 * run rules, so all three read the same set of unlocked worlds.
 */
#include "run/level/NormalGenerationStack.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/base/Errors.h"
#include "level/generation/LevelGenerationSettingsData.h"
#include "level/generation/NormalLevelGenerator.h"
#include "level/generation/NormalRunChunkSpawner.h"
#include "level/generation/NormalRunLevelChunkDataProvider.h"
#include "level/generation/NormalRunLevelChunkTemplatesData.h"
#include "level/generation/NormalRunLevelGenerationData.h"
#include "level/generation/NormalRunLevelGenerationDataCheck.h"
#include "level/generation/NormalRunRules.h"
#include "level/generation/WorldZoneDataProvider.h"
#include "persistence/save/ResumeRunSaveData.h"
#include "run/level/AdSpacePoolWarmUp.h"
#include "run/level/ArtblockPoolWarmUp.h"
#include "run/level/CoinPoolWarmUp.h"
#include "run/level/ILevelData.h"
#include "run/level/ILevelGeneratorFactory.h"
#include "run/level/KeycardPoolWarmUp.h"
#include "run/level/RunLevelGenerationContext.h"

namespace Vellgate::Run::Level {

using namespace Vellgate::Level::Generation;

NormalGenerationStack::NormalGenerationStack(const NormalRunLevelGenerationData& data, const ILevelData* levelData,
                                             std::optional<int> preAllocationCount, Services services)
    : _services(std::move(services)) {
    // Both checks come before anything is built, because the settings are dereferenced just below
    // and the generator factory at the very end.
    if (!data.levelGenerationSettingsData())
        throw Engine::InvalidDataError("The normal run's generation data has no settings");
    if (!_services.levelGeneratorFactory) throw Engine::ArgumentNullError("levelGeneratorFactory");
    // Works on a copy, so BuildDictionaries runs on the stack's own settings and not on the loaded
    // data object. The providers and the spawner below receive raw pointers to this copy and have
    // to be gone, or unused, once the stack releases it.
    _settings = std::make_unique<LevelGenerationSettingsData>(*data.levelGenerationSettingsData());
    _settings->BuildDictionaries();
    _templates = std::make_unique<NormalRunLevelChunkTemplatesData>(data.levelChunkTemplateData());
    // Replaces the templates' own count only when the caller gave one, and does so before the
    // provider and the spawner see the templates.
    if (preAllocationCount) _templates->_levelChunkPoolAllocationCount = *preAllocationCount;
    _worldZoneDataProvider = std::make_shared<WorldZoneDataProvider>(_settings.get(), _services.unlockService);
    // The enabled lists are built before the chunk provider is made from these templates and
    // initialised.
    _templates->BuildEnabledChunkLists();
    _provider = std::make_unique<NormalRunLevelChunkDataProvider>(_templates.get(), _settings.get(),
                                                                  _services.tutorialProvider.get());
    _provider->DoInit();
    // The level data may be null; the spawner then gets no drone line path template.
    _spawner = std::make_shared<NormalRunChunkSpawner>(_templates.get(), _provider.get(),
                                                       levelData ? levelData->droneLinePathTemplate() : nullptr,
                                                       _settings.get(), _services.tutorialProvider.get());
    _spawner->DoInit();
    // Gives the spawner the resumed world and zone through a function that unpacks the save data.
    // A save without level data yields nullopt, meaning there is no area to resume.
    _spawner->SetResumedAreaReader(
        [](const Persistence::Save::ResumeRunSaveData& resume) -> std::optional<ResumedArea> {
            if (!resume.savedLevelData()) return std::nullopt;
            return ResumedArea{resume.savedLevelData()->world, resume.savedLevelData()->zone};
        });
    // Captures the zone provider as a raw pointer and asks it on each call, so zones unlocked
    // later are seen. The provider has to live for as long as the spawner may call this.
    _spawner->SetAvailableZones([zones = _worldZoneDataProvider.get()](Vellgate::Level::LevelWorld world) {
        return zones->GetAvailableZonesByWorld(world);
    });
    // Made last, because it takes the spawner and both providers, which have been set up by now.
    // The two providers go in as raw pointers and stay owned by the stack.
    _generator = _services.levelGeneratorFactory->CreateNormalLevelGenerator(
        _services.gameSpeedProvider, _spawner, _provider.get(), _worldZoneDataProvider.get());
}

// Can be called repeatedly; only the first call works. The flag is set before the pools are made,
// so a call that throws part-way is not run again by the next one.
void NormalGenerationStack::FinishLoading() {
    if (_loaded) return;
    _loaded = true;
    _spawner->MakeAllPools();
    // Collects borrowed pointers to the non-null chunks that _templates holds; they are used only
    // within this method.
    std::vector<Vellgate::Level::LevelChunk*> chunks;
    for (const auto& chunk : _templates->_levelChunkList._levelChunks)
        if (chunk) chunks.push_back(chunk.get());
    // Padding chunks are kept in a separate list, so they are added here; otherwise the warm-ups
    // would not take their contents into account.
    for (const auto& chunk : _templates->paddingChunkTemplates())
        if (chunk) chunks.push_back(chunk.get());
    // The camera that sets the spawn distance comes with the run; the
    // generation's default stands in for it here.
    ArtblockPoolWarmUp::Warm(chunks, RunLevelGenerationContext::DefaultSpawnDistance);
    CoinPoolWarmUp::Warm(chunks, RunLevelGenerationContext::DefaultSpawnDistance);
    KeycardPoolWarmUp::Warm(chunks, RunLevelGenerationContext::DefaultSpawnDistance);
    AdSpacePoolWarmUp::Warm(chunks, RunLevelGenerationContext::DefaultSpawnDistance);
}

NormalGenerationStack::~NormalGenerationStack() = default;

std::shared_ptr<NormalGenerationStack> NormalGenerationStack::FromContent(Engine::AssetDatabase& database,
                                                                          const ILevelData* levelData,
                                                                          std::optional<int> preAllocationCount,
                                                                          Services services) {
    // This shared pointer is dropped when the method returns; the constructor has made its own
    // copy of the settings by then.
    const std::shared_ptr<NormalRunLevelGenerationData> data =
        NormalRunLevelGenerationDataCheck::LoadChecked(database, GenerationDataPath);
    return std::make_shared<NormalGenerationStack>(*data, levelData, preAllocationCount, std::move(services));
}

// One call updates the provider that the generator, the spawner's zone function and the rules all
// read, so none of them has to be rebuilt.
void NormalGenerationStack::UpdateUnlockedWorlds() { _worldZoneDataProvider->UpdateUnlockedWorlds(); }

std::shared_ptr<ILevelGenerationRules> NormalGenerationStack::CreateNormalRunRules() const {
    // Each call makes a new rules object. It shares ownership of the zone provider but gets the
    // settings as a raw pointer, so the rules must not be used after the stack is destroyed.
    return std::make_shared<NormalRunRules>(_worldZoneDataProvider, _settings.get(), _services.visitedAreas,
                                            _services.unlockService);
}

} // namespace Vellgate::Run::Level
