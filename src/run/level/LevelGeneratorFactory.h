#pragma once
// The level-generator factory bound in the composition root: it keeps the
// game data, the spawn distance source (the camera host's render
// distance), the quality flag, the level-generation analytics, the
// milestone manager and the tutorial provider, and hands them to every
// generator it makes. CreateLevelGenerator makes a generic generator over a
// spawner; CreateGenericGenerationStack a challenge mode's whole stack.

#include "level/generation/LevelGenerator.h"
#include "run/level/ILevelGeneratorFactory.h"

#include <functional>
#include <memory>

namespace Vellgate::Level {
class IMilestoneManager;
}

namespace Vellgate::Level::Generation {
class ILevelGenerationAnalytics;
class TutorialProvider;
} // namespace Vellgate::Level::Generation

namespace Vellgate::Interactables {
class PowerupHandler;
}

namespace Vellgate::Run::Level {

class GameData;

class LevelGeneratorFactory final : public ILevelGeneratorFactory {
public:
    struct Services {
        std::shared_ptr<const GameData> gameData;
        std::function<float()> spawnDistance;
        // The run's powerup handler, whose drone ride each generator follows.
        std::function<Vellgate::Interactables::PowerupHandler*()> powerupHandler;
        bool highQualityGraphics = true;
        std::shared_ptr<Vellgate::Level::Generation::ILevelGenerationAnalytics> levelGenerationAnalytics;
        std::shared_ptr<Vellgate::Level::IMilestoneManager> milestoneManager;
        std::shared_ptr<Vellgate::Level::Generation::TutorialProvider> tutorialProvider;
    };

    // Fails: a null gameData throws ArgumentNullError("gameData").
    explicit LevelGeneratorFactory(Services services);
    ~LevelGeneratorFactory() override;

    template <class TChunkGenerator>
    std::shared_ptr<Vellgate::Level::Generation::LevelGenerator<TChunkGenerator>>
    CreateLevelGenerator(IGameSpeedProvider* gameSpeedProvider, std::shared_ptr<TChunkGenerator> levelChunkGenerator) {
        return std::make_shared<Vellgate::Level::Generation::LevelGenerator<TChunkGenerator>>(
            NewRunContext(gameSpeedProvider), std::move(levelChunkGenerator), _services.levelGenerationAnalytics);
    }

    std::shared_ptr<Vellgate::Level::Generation::NormalLevelGenerator>
    CreateNormalLevelGenerator(IGameSpeedProvider* gameSpeedProvider,
                               std::shared_ptr<Vellgate::Level::Generation::INormalRunChunkSpawner> chunkSpawner,
                               Vellgate::Level::Generation::INormalRunLevelChunkDataProvider* levelChunkDataProvider,
                               Vellgate::Level::Generation::IWorldZoneDataProvider* worldZoneDataProvider) override;
    std::shared_ptr<GenericGenerationStack>
    CreateGenericGenerationStack(const Vellgate::Level::Generation::LevelChunkTemplatesData& chunkTemplates,
                                 const ILevelData* levelData, IGameSpeedProvider* gameSpeedProvider) override;

    Vellgate::Level::IMilestoneManager* milestoneManager() const { return _services.milestoneManager.get(); }

private:
    std::shared_ptr<Vellgate::Level::Generation::ILevelGenerationRunContext>
    NewRunContext(IGameSpeedProvider* gameSpeedProvider) const;

    Services _services;
};

} // namespace Vellgate::Run::Level
