#pragma once
// The chunk data of a game mode, built once when the mode is set up: the
// intro chunks, every chunk data by id, and the decks by world, zone,
// section, difficulty and transition type. Transition chunks are filed
// under Easy whatever their own difficulty.
//
// Fails: GetLevelChunksByDifficulty and GetAvailableDifficultyBySection of a
// world, zone or section without filed chunks throw ArgumentError "The
// given key was not present in the dictionary.".

#include "engine/base/OrderedMap.h"
#include "level/generation/LevelChunkDataSetsByTransition.h"
#include "level/generation/LevelChunkDifficulty.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "level/generation/LevelZoneSection.h"

#include <string>
#include <vector>

namespace Vellgate::Level::Generation {

class LevelChunkData;

class ILevelChunkDataProvider {
public:
    using DifficultyDecks = Engine::OrderedMap<LevelChunkDifficulty, LevelChunkDataSetsByTransition>;
    using SectionDecks = Engine::OrderedMap<LevelZoneSection, DifficultyDecks>;
    using ZoneDecks = Engine::OrderedMap<LevelZone, SectionDecks>;
    using LevelChunks = Engine::OrderedMap<LevelWorld, ZoneDecks>;
    using DifficultiesBySection = Engine::OrderedMap<LevelZoneSection, std::vector<LevelChunkDifficulty>>;
    using ChunkDataByName = Engine::OrderedMap<std::string, const LevelChunkData*>;
    using EnabledChunks = Engine::OrderedMap<std::string, bool>;

    virtual ~ILevelChunkDataProvider() = default;
    virtual const std::vector<const LevelChunkData*>& introChunkData() const = 0;
    virtual const ChunkDataByName& levelChunkDataByChunkName() const = 0;
    virtual const std::vector<std::string>& completeChunkList() const = 0;
    virtual const EnabledChunks& enabledChunks() const = 0;
    virtual DifficultyDecks& GetLevelChunksByDifficulty(LevelWorld world, LevelZone zone, LevelZoneSection section) = 0;
    // Per section present, the difficulties in the order first filed.
    virtual DifficultiesBySection GetAvailableDifficultyBySection(LevelWorld world, LevelZone zone) const = 0;
};

} // namespace Vellgate::Level::Generation
