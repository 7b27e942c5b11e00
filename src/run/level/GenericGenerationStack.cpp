/*
 * Builds a mode's chunk generation in layers: templates feed the data provider, both feed the
 * spawner, and the generator runs on the spawner and a shared context. The constructor does all
 * the work, and its order matters because each layer is initialised before the next one reads it.
 * The static makers only gather inputs: FromContent loads the data and hands it to
 * FromGenerationData, which passes its template part to FromTemplates, which filters the lists and
 * calls the constructor.
 */
#include "run/level/GenericGenerationStack.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/base/Errors.h"
#include "level/chunks/IntroLevelChunk.h"
#include "level/generation/LevelChunkData.h"
#include "level/generation/NormalRunLevelGenerationData.h"
#include "level/generation/NormalRunLevelGenerationDataCheck.h"
#include "run/level/AdSpacePoolWarmUp.h"
#include "run/level/ArtblockPoolWarmUp.h"
#include "run/level/CoinPoolWarmUp.h"
#include "run/level/ILevelData.h"
#include "run/level/KeycardPoolWarmUp.h"
#include "run/level/RunLevelGenerationContext.h"

namespace Vellgate::Run::Level {

using namespace Vellgate::Level::Generation;

GenericGenerationStack::GenericGenerationStack(std::vector<Vellgate::Level::LevelChunk*> chunkTemplates,
                                               std::vector<Vellgate::Level::IntroLevelChunk*> introTemplates,
                                               int preAllocationCount, const ILevelData* levelData, Services services)
    : _templates(std::make_unique<LevelChunkTemplatesData>()) {
    // One list is enough: intro chunks alone are accepted.
    if (chunkTemplates.empty() && introTemplates.empty())
        throw Engine::InvalidDataError("No chunk templates under Level/Chunks");
    _templates->_levelChunkPoolAllocationCount = preAllocationCount;
    for (Vellgate::Level::LevelChunk* chunk : chunkTemplates) {
        _templates->_levelChunkList._levelChunks.push_back(chunk);
        // The two lists run in parallel by index. The chunks given here count as selected, since
        // FromTemplates has already left out the others.
        _templates->_levelChunkList._chunksSelectedForUse.push_back(true);
    }
    for (Vellgate::Level::IntroLevelChunk* intro : introTemplates)
        _templates->_introChunkTemplates.push_back(intro);
    // Has to follow the filling of the lists and come before the provider is made from them.
    _templates->BuildEnabledChunkLists();
    _provider = std::make_unique<LevelChunkDataProvider>(_templates.get());
    _provider->DoInit();
    for (const std::string& name : _provider->completeChunkList()) {
        auto it = _provider->levelChunkDataByChunkName().find(name);
        // A name without chunk data is left out here as well, without an error, though it stays in
        // completeChunkList.
        if (it != _provider->levelChunkDataByChunkName().end() && it->second &&
            it->second->transitionType() == Vellgate::Level::LevelChunkTransitionType::None)
            _sequentialChunkList.push_back(name);
    }
    // The spawner gets plain pointers to the templates and provider, which the stack goes on
    // owning. Level data is optional; without it there is no drone line template.
    _spawner = std::make_shared<Spawner>(_templates.get(), _provider.get(),
                                         levelData ? levelData->droneLinePathTemplate() : nullptr);
    _spawner->DoInit();
    auto context = std::make_shared<RunLevelGenerationContext>(
        services.gameSpeedProvider, services.gameData, std::move(services.spawnDistance), services.highQualityGraphics,
        std::move(services.powerupHandler));
    // The distance is asked of the context because the source in services has just been moved into
    // it. The warm-ups also have to run before the context itself is moved into the generator.
    ArtblockPoolWarmUp::Warm(chunkTemplates, context->spawnDistance());
    CoinPoolWarmUp::Warm(chunkTemplates, context->spawnDistance());
    KeycardPoolWarmUp::Warm(chunkTemplates, context->spawnDistance());
    AdSpacePoolWarmUp::Warm(chunkTemplates, context->spawnDistance());
    _generator = std::make_shared<Generator>(std::move(context), _spawner, std::move(services.analytics));
}

// Members go in reverse order of declaration, so the stack lets go of the generator and spawner
// before it destroys the provider and templates they were built on.
GenericGenerationStack::~GenericGenerationStack() = default;

const std::vector<std::string>& GenericGenerationStack::completeChunkList() const {
    return _provider->completeChunkList();
}

std::shared_ptr<GenericGenerationStack> GenericGenerationStack::FromTemplates(const LevelChunkTemplatesData& templates,
                                                                              const ILevelData* levelData,
                                                                              std::optional<int> preAllocationCount,
                                                                              Services services) {
    const auto& list = templates._levelChunkList;
    std::vector<Vellgate::Level::LevelChunk*> chunks;
    // A null chunk, or one with no flag of its own, counts as not selected: three chunks with the
    // flags true and false yield only the first. The order of the list is kept.
    for (std::size_t i = 0; i < list._levelChunks.size(); ++i)
        if (list._levelChunks[i] && i < list._chunksSelectedForUse.size() && list._chunksSelectedForUse[i])
            chunks.push_back(list._levelChunks[i].get());
    std::vector<Vellgate::Level::IntroLevelChunk*> intros;
    for (const auto& intro : templates._introChunkTemplates)
        if (intro) intros.push_back(intro.get());
    // Only an absent count falls back to the asset's pool size; a given 0 is used as it is.
    return std::make_shared<GenericGenerationStack>(
        std::move(chunks), std::move(intros), preAllocationCount.value_or(templates._levelChunkPoolAllocationCount),
        levelData, std::move(services));
}

std::shared_ptr<GenericGenerationStack>
GenericGenerationStack::FromGenerationData(const NormalRunLevelGenerationData& data, const ILevelData* levelData,
                                           std::optional<int> preAllocationCount, Services services) {
    return FromTemplates(data.levelChunkTemplateData(), levelData, preAllocationCount, std::move(services));
}

std::shared_ptr<GenericGenerationStack> GenericGenerationStack::FromContent(Engine::AssetDatabase& database,
                                                                            const ILevelData* levelData,
                                                                            std::optional<int> preAllocationCount,
                                                                            Services services) {
    const std::shared_ptr<NormalRunLevelGenerationData> data =
        NormalRunLevelGenerationDataCheck::LoadCheckedWithTemplates(database, GenerationDataPath);
    return FromGenerationData(*data, levelData, preAllocationCount, std::move(services));
}

} // namespace Vellgate::Run::Level
