#pragma once
// The generation stack of a game mode that has no rules of its own yet:
// the chunk templates, the plain chunk data provider, the generic chunk
// spawner and the generic level generator over them. Made once when the
// mode is set up; its pools are filled then. The track it grows follows the
// sequential rules over sequentialChunkList: the templates' list without
// the world-transition chunks, since those rules place every chunk in Main
// and a chunk after a transition would stand in another world's track.
//
// FromTemplates takes a templates data asset's chunk list (the chunks
// selected for use, in its order) and its intro chunks, and its pool size
// unless one is given: a challenge mode's chunk list, or (FromGenerationData)
// the normal run's generation data's. FromContent loads every chunk template
// under Level/Chunks through the template check and then the generation
// data at GenerationDataPath through its own check, so one content gives
// one list.
//
// Fails: FromContent passes on the template check's InvalidDataError for a
// broken template and the generation data check's for broken data; a stack
// without any chunk template throws InvalidDataError "No chunk templates
// under Level/Chunks".

#include "level/generation/ChunkSpawner.h"
#include "level/generation/LevelChunkDataProvider.h"
#include "level/generation/LevelChunkTemplatesData.h"
#include "level/generation/LevelGenerator.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class AssetDatabase;
}

namespace Vellgate::Level::Generation {
class ILevelGenerationAnalytics;
class NormalRunLevelGenerationData;
} // namespace Vellgate::Level::Generation

namespace Vellgate::Interactables {
class PowerupHandler;
}

namespace Vellgate::Run::Level {

class GameData;
class IGameSpeedProvider;
class ILevelData;

class GenericGenerationStack {
public:
    using Spawner = Vellgate::Level::Generation::ChunkSpawner<Vellgate::Level::Generation::LevelChunkDataProvider>;
    using Generator = Vellgate::Level::Generation::LevelGenerator<Spawner>;
    using DistanceSource = std::function<float()>;

    struct Services {
        IGameSpeedProvider* gameSpeedProvider = nullptr;
        const GameData* gameData = nullptr;
        DistanceSource spawnDistance;
        // The run's powerup handler, whose drone ride the generator follows.
        std::function<Vellgate::Interactables::PowerupHandler*()> powerupHandler;
        bool highQualityGraphics = true;
        std::shared_ptr<Vellgate::Level::Generation::ILevelGenerationAnalytics> analytics;
    };

    GenericGenerationStack(std::vector<Vellgate::Level::LevelChunk*> chunkTemplates,
                           std::vector<Vellgate::Level::IntroLevelChunk*> introTemplates, int preAllocationCount,
                           const ILevelData* levelData, Services services);
    ~GenericGenerationStack();

    static constexpr const char* GenerationDataPath = "Level/Generation/NormalRunLevelGenerationData";

    static std::shared_ptr<GenericGenerationStack>
    FromTemplates(const Vellgate::Level::Generation::LevelChunkTemplatesData& templates, const ILevelData* levelData,
                  std::optional<int> preAllocationCount, Services services);
    static std::shared_ptr<GenericGenerationStack>
    FromGenerationData(const Vellgate::Level::Generation::NormalRunLevelGenerationData& data,
                       const ILevelData* levelData, std::optional<int> preAllocationCount, Services services);
    static std::shared_ptr<GenericGenerationStack> FromContent(Engine::AssetDatabase& database,
                                                               const ILevelData* levelData,
                                                               std::optional<int> preAllocationCount,
                                                               Services services);

    Generator& generator() const { return *_generator; }
    std::shared_ptr<Generator> generatorShared() const { return _generator; }
    Spawner& spawner() const { return *_spawner; }
    const Vellgate::Level::Generation::LevelChunkDataProvider& provider() const { return *_provider; }
    const std::vector<std::string>& completeChunkList() const;
    const std::vector<std::string>& sequentialChunkList() const { return _sequentialChunkList; }

private:
    std::unique_ptr<Vellgate::Level::Generation::LevelChunkTemplatesData> _templates;
    std::unique_ptr<Vellgate::Level::Generation::LevelChunkDataProvider> _provider;
    std::shared_ptr<Spawner> _spawner;
    std::shared_ptr<Generator> _generator;
    std::vector<std::string> _sequentialChunkList;
};

} // namespace Vellgate::Run::Level
