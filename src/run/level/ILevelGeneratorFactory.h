#pragma once
// Makes the level generators of the game modes. The normal run's generator
// is made over the mode's normal-run spawner, chunk data and world-zone
// data; a mode with a fixed chunk list (the challenge modes) gets a whole
// generic generation stack over its chunk list (its data provider, spawner
// and generic generator). The factory adds what the generators need of the
// services above the level (game data, spawn distance, analytics,
// milestones, tutorials).

#include <memory>

namespace Vellgate::Level::Generation {
class INormalRunChunkSpawner;
class INormalRunLevelChunkDataProvider;
class IWorldZoneDataProvider;
class NormalLevelGenerator;
} // namespace Vellgate::Level::Generation

namespace Vellgate::Level::Generation {
class LevelChunkTemplatesData;
}

namespace Vellgate::Run::Level {

class GenericGenerationStack;
class IGameSpeedProvider;
class ILevelData;

class ILevelGeneratorFactory {
public:
    virtual ~ILevelGeneratorFactory() = default;
    virtual std::shared_ptr<Vellgate::Level::Generation::NormalLevelGenerator>
    CreateNormalLevelGenerator(IGameSpeedProvider* gameSpeedProvider,
                               std::shared_ptr<Vellgate::Level::Generation::INormalRunChunkSpawner> chunkSpawner,
                               Vellgate::Level::Generation::INormalRunLevelChunkDataProvider* levelChunkDataProvider,
                               Vellgate::Level::Generation::IWorldZoneDataProvider* worldZoneDataProvider) = 0;
    // Fails as GenericGenerationStack::FromTemplates does.
    virtual std::shared_ptr<GenericGenerationStack>
    CreateGenericGenerationStack(const Vellgate::Level::Generation::LevelChunkTemplatesData& chunkTemplates,
                                 const ILevelData* levelData, IGameSpeedProvider* gameSpeedProvider) = 0;
};

} // namespace Vellgate::Run::Level
