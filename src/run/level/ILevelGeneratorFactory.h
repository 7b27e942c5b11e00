#pragma once
// Makes the level generators of the game modes. The normal run's generator
// is made over the mode's normal-run spawner, chunk data and world-zone
// data; the factory adds what the generator needs of the services above
// the level (game data, spawn distance, analytics, milestones, tutorials).

#include <memory>

namespace Vellgate::Level::Generation {
class INormalRunChunkSpawner;
class INormalRunLevelChunkDataProvider;
class IWorldZoneDataProvider;
class NormalLevelGenerator;
} // namespace Vellgate::Level::Generation

namespace Vellgate::Run::Level {

class IGameSpeedProvider;

class ILevelGeneratorFactory {
public:
    virtual ~ILevelGeneratorFactory() = default;
    virtual std::shared_ptr<Vellgate::Level::Generation::NormalLevelGenerator> CreateNormalLevelGenerator(
        IGameSpeedProvider* gameSpeedProvider,
        std::shared_ptr<Vellgate::Level::Generation::INormalRunChunkSpawner> chunkSpawner,
        Vellgate::Level::Generation::INormalRunLevelChunkDataProvider* levelChunkDataProvider,
        Vellgate::Level::Generation::IWorldZoneDataProvider* worldZoneDataProvider) = 0;
};

} // namespace Vellgate::Run::Level
