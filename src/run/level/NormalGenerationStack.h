#pragma once
// The generation stack of the normal run, made once when the mode is set
// up: its own copies of the generation data's chunk templates and settings
// (building the lists changes them; the loaded asset stays as it was), the
// world-zone data over the unlocks, the normal-run chunk data with the
// tutorial decks (from the chunk catalogue: no template is built for
// them), the normal-run spawner with its pools (each made when its chunk is
// first placed, the rest by FinishLoading), and the normal level generator
// from the level-generator factory. A resumed run starts
// on its saved world's resume chunk in its saved zone. Each run gets new
// normal run rules (CreateNormalRunRules) after the unlocked worlds are
// refreshed (UpdateUnlockedWorlds).
//
// Fails: FromContent passes on the generation data check's InvalidDataError
// for broken data; a broken template is refused by the template check's
// InvalidDataError when it is built (a placement, FinishLoading); data
// without settings throws InvalidDataError "The normal run's generation
// data has no settings".

#include <memory>
#include <optional>

namespace Engine {
class AssetDatabase;
}

namespace Vellgate::Economy {
class IUnlockService;
}

namespace Vellgate::Level::Generation {
class ILevelGenerationRules;
class IVisitedAreas;
class LevelGenerationSettingsData;
class NormalLevelGenerator;
class NormalRunChunkSpawner;
class NormalRunLevelChunkDataProvider;
class NormalRunLevelChunkTemplatesData;
class NormalRunLevelGenerationData;
class TutorialProvider;
class WorldZoneDataProvider;
} // namespace Vellgate::Level::Generation

namespace Vellgate::Run::Level {

class IGameSpeedProvider;
class ILevelData;
class ILevelGeneratorFactory;

class NormalGenerationStack {
public:
    struct Services {
        IGameSpeedProvider* gameSpeedProvider = nullptr;
        ILevelGeneratorFactory* levelGeneratorFactory = nullptr;
        std::shared_ptr<Vellgate::Level::Generation::TutorialProvider> tutorialProvider;
        std::shared_ptr<Economy::IUnlockService> unlockService;
        std::shared_ptr<Vellgate::Level::Generation::IVisitedAreas> visitedAreas;
    };

    static constexpr const char* GenerationDataPath = "Level/Generation/NormalRunLevelGenerationData";

    NormalGenerationStack(const Vellgate::Level::Generation::NormalRunLevelGenerationData& data,
                          const ILevelData* levelData, std::optional<int> preAllocationCount, Services services);
    ~NormalGenerationStack();

    static std::shared_ptr<NormalGenerationStack> FromContent(Engine::AssetDatabase& database,
                                                              const ILevelData* levelData,
                                                              std::optional<int> preAllocationCount, Services services);

    Vellgate::Level::Generation::NormalLevelGenerator& generator() const { return *_generator; }
    Vellgate::Level::Generation::NormalRunChunkSpawner& spawner() const { return *_spawner; }
    Vellgate::Level::Generation::NormalRunLevelChunkDataProvider& provider() const { return *_provider; }
    Vellgate::Level::Generation::WorldZoneDataProvider& worldZoneDataProvider() const {
        return *_worldZoneDataProvider;
    }

    // Builds every chunk template no placement has needed yet, with its
    // pool, and fills the shared pools (art blocks, coins, keycards) for
    // what a live track of the stack's chunks holds at once, so a run's
    // frames make none of it. The stack's own set-up builds only the
    // templates of the chunks it places; the first run calls this before
    // its frames. Later calls do nothing.
    void FinishLoading();
    bool loadingFinished() const { return _loaded; }

    void UpdateUnlockedWorlds();
    std::shared_ptr<Vellgate::Level::Generation::ILevelGenerationRules> CreateNormalRunRules() const;

private:
    std::unique_ptr<Vellgate::Level::Generation::LevelGenerationSettingsData> _settings;
    std::unique_ptr<Vellgate::Level::Generation::NormalRunLevelChunkTemplatesData> _templates;
    std::shared_ptr<Vellgate::Level::Generation::WorldZoneDataProvider> _worldZoneDataProvider;
    std::unique_ptr<Vellgate::Level::Generation::NormalRunLevelChunkDataProvider> _provider;
    std::shared_ptr<Vellgate::Level::Generation::NormalRunChunkSpawner> _spawner;
    std::shared_ptr<Vellgate::Level::Generation::NormalLevelGenerator> _generator;
    Services _services;
    bool _loaded = false;
};

} // namespace Vellgate::Run::Level
