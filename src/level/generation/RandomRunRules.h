#pragma once
// Debug rules that pick zones, sections and difficulties at random from
// what the decks hold. A transition is proposed once the branch has run 750
// units since a chunk of that type, and only past the settings' minimum
// distance between transitions; a transition chunk is always Zone1, Middle,
// Easy. Keeps no state between calls.
//
// Fails: a world or zone without filed chunks lets the provider's
// ArgumentError through.

#include "engine/base/OrderedMap.h"
#include "level/generation/ChunkRuleSelectionParameters.h"
#include "level/generation/ILevelGenerationRules.h"
#include "level/generation/LevelChunkTransitionType.h"

#include <vector>

namespace Vellgate::Level::Generation {

class ILevelChunkDataProvider;
class ILevelGenerationSettingsData;
class IWorldZoneDataProvider;

class RandomRunRules final : public ILevelGenerationRules {
public:
    static constexpr float DistanceUntilTransition = 750.0f;

    RandomRunRules(std::shared_ptr<ILevelChunkDataProvider> levelChunkDataProvider,
                   std::shared_ptr<IWorldZoneDataProvider> worldZoneDataProvider,
                   const ILevelGenerationSettingsData* levelGenerationSettingsData);

    bool allowMilestoneChunks() const override { return true; }
    bool allowTutorialChunks() const override { return false; }
    ChunkSelectionParameters* GetNextChunkParameters(const LevelGenerationParameters& input,
                                                     std::shared_ptr<IRuleCookie>& ruleCookie) override;

private:
    std::shared_ptr<ILevelChunkDataProvider> _levelChunkDataProvider;
    std::shared_ptr<IWorldZoneDataProvider> _worldZoneDataProvider;
    const ILevelGenerationSettingsData* _levelGenerationSettingsData;
    std::vector<LevelChunkTransitionType> _validTransitionTypes;
    ChunkRuleSelectionParameters _record{LevelWorld::Main, LevelZone::Zone1, LevelZoneSection::Start,
                                         LevelChunkDifficulty::Easy, LevelChunkTransitionType::None};
    Engine::OrderedMap<LevelChunkTransitionType, float> _distanceUntilTransition;
};

} // namespace Vellgate::Level::Generation
