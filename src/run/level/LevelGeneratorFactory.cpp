/*
 * Turns the factory's long-lived services into the smaller sets that each kind of generator takes.
 * The normal generator gets a new run context, the caller's spawner and providers, and the shared
 * milestone manager and tutorial provider. The generic stack gets the services themselves and is
 * built from chunk templates. The constructor's check on the game data is what lets the other
 * methods dereference it freely.
 */
#include "run/level/LevelGeneratorFactory.h"

#include "engine/base/Errors.h"
#include "level/generation/NormalLevelGenerator.h"
#include "level/generation/TutorialProvider.h"
#include "run/level/GameData.h"
#include "run/level/GenericGenerationStack.h"
#include "run/level/RunLevelGenerationContext.h"

namespace Vellgate::Run::Level {

using namespace Vellgate::Level::Generation;

LevelGeneratorFactory::LevelGeneratorFactory(Services services) : _services(std::move(services)) {
    // Tests the member, because the parameter has already been moved from. The methods below use
    // gameData without checking it again.
    if (!_services.gameData) throw Engine::ArgumentNullError("gameData");
}

LevelGeneratorFactory::~LevelGeneratorFactory() = default;

// Makes a new context on each call, so generators do not share one. The game data goes in as a raw
// pointer, so the factory's shared pointer, or another one, has to outlive the context. The spawn
// distance and powerup handler go in as functions and are not called here.
std::shared_ptr<ILevelGenerationRunContext>
LevelGeneratorFactory::NewRunContext(IGameSpeedProvider* gameSpeedProvider) const {
    return std::make_shared<RunLevelGenerationContext>(gameSpeedProvider, _services.gameData.get(),
                                                       _services.spawnDistance, _services.highQualityGraphics,
                                                       _services.powerupHandler);
}

std::shared_ptr<NormalLevelGenerator> LevelGeneratorFactory::CreateNormalLevelGenerator(
    IGameSpeedProvider* gameSpeedProvider, std::shared_ptr<INormalRunChunkSpawner> chunkSpawner,
    INormalRunLevelChunkDataProvider* levelChunkDataProvider, IWorldZoneDataProvider* worldZoneDataProvider) {
    NormalLevelGenerator::Services services;
    // Carries only the scale factor, read once when the generator is made.
    services.gameData = RunDistanceScale{_services.gameData->metersToUnitsFactor()};
    services.milestoneManager = _services.milestoneManager;
    // This provider and the zone provider below are the caller's raw pointers: the factory takes
    // no ownership, so the caller keeps them alive for the generator.
    services.levelChunkDataProvider = levelChunkDataProvider;
    services.tutorialProvider = _services.tutorialProvider;
    services.worldZoneDataProvider = worldZoneDataProvider;
    return std::make_shared<NormalLevelGenerator>(NewRunContext(gameSpeedProvider), std::move(chunkSpawner),
                                                  _services.levelGenerationAnalytics, std::move(services));
}

std::shared_ptr<GenericGenerationStack> LevelGeneratorFactory::CreateGenericGenerationStack(
    const LevelChunkTemplatesData& chunkTemplates, const ILevelData* levelData, IGameSpeedProvider* gameSpeedProvider) {
    // The milestone manager and the tutorial provider are not among the services handed over here;
    // only the normal generator receives them.
    GenericGenerationStack::Services services;
    services.gameSpeedProvider = gameSpeedProvider;
    services.gameData = _services.gameData.get();
    services.spawnDistance = _services.spawnDistance;
    services.powerupHandler = _services.powerupHandler;
    services.highQualityGraphics = _services.highQualityGraphics;
    services.analytics = _services.levelGenerationAnalytics;
    return GenericGenerationStack::FromTemplates(chunkTemplates, levelData, std::nullopt, std::move(services));
}

} // namespace Vellgate::Run::Level
