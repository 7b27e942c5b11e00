#pragma once
// The normal run's rules. Zones are chosen by weight among the unlocked
// zones of the world (a chosen zone's weight halves, so the others come
// round), each running Start, then Middle chunks until its rolled length is
// reached, then one End chunk; a world with one zone never ends it. World
// transitions come when the zone and section allow them: the first one
// into a never visited, unlocked world as soon as possible, later ones
// after a distance or a number of zones. Difficulty follows the run time
// and how far into its zone the chunk lies.
//
// All run state lives in one cookie, made for the first rule-chosen chunk
// and handed on unchanged to every later node, so all branches share it.
// Every random draw comes from the shared generator, in a fixed order.
//
// Fails: an input without parent throws ArgumentError "parentNode"; a
// world change into a world without available zones throws
// InvalidOperationError; a candidate transition type without a length in
// the settings throws ArgumentError "The given key was not present in the
// dictionary.".

#include "engine/base/OrderedMap.h"
#include "level/generation/ChunkRuleSelectionParameters.h"
#include "level/generation/ILevelGenerationRules.h"
#include "level/generation/IRuleCookie.h"
#include "level/generation/LevelChunkDifficulty.h"
#include "level/generation/LevelChunkTransitionType.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "level/generation/LevelZoneSection.h"

#include <memory>
#include <utility>
#include <vector>

namespace Vellgate::Economy {
class IUnlockService;
}

namespace Vellgate::Level::Generation {

class ILevelGenerationSettingsData;
class IVisitedAreas;
class IWorldZoneDataProvider;
class LevelDifficultySetting;

class NormalRunRules final : public ILevelGenerationRules {
public:
    class NormalRuleCookie final : public IRuleCookie {
    public:
        float requiredDistanceUntilZoneChange = 0.0f;
        const LevelDifficultySetting* difficultySettingForCurrentZone = nullptr;
        int zoneCountSinceWorldTransition = 0;
        bool firstOnboardingTransitionSpawned = false;
        Engine::OrderedMap<LevelChunkTransitionType, float> minimumDistanceUntilTransition;
        Engine::OrderedMap<LevelZone, float> weightedZones;
    };

    // save: the save game's visited areas (Persistence::Save::SaveVisitedAreas
    // in the game).
    NormalRunRules(std::shared_ptr<IWorldZoneDataProvider> worldZoneDataProvider,
                   const ILevelGenerationSettingsData* levelGenerationSettingsData, std::shared_ptr<IVisitedAreas> save,
                   std::shared_ptr<Economy::IUnlockService> unlockService);

    bool allowMilestoneChunks() const override { return true; }
    bool allowTutorialChunks() const override { return true; }
    ChunkSelectionParameters* GetNextChunkParameters(const LevelGenerationParameters& input,
                                                     std::shared_ptr<IRuleCookie>& ruleCookie) override;

private:
    using WeightedZone = std::pair<LevelZone, float>;

    std::shared_ptr<NormalRuleCookie> CreateNewCookie(const LevelGenerationParameters& input) const;
    void FillWeightedZones(NormalRuleCookie& cookie, LevelWorld world) const;
    float RollTransitionDistance(LevelChunkTransitionType type) const;
    std::pair<LevelZone, LevelZoneSection> GetZoneAndZoneSection(const LevelGenerationParameters& input,
                                                                 NormalRuleCookie& cookie);
    bool GetNewZone(const LevelGenerationParameters& input, NormalRuleCookie& cookie,
                    const std::vector<WeightedZone>& availableZones, LevelZone& zone);
    LevelChunkTransitionType GetTransitionType(const LevelGenerationParameters& input, NormalRuleCookie& cookie,
                                               LevelZone zone, LevelZoneSection section);
    LevelChunkDifficulty GetDifficultyForChunk(const LevelGenerationParameters& input, NormalRuleCookie& cookie,
                                               LevelZone zone) const;

    std::shared_ptr<IWorldZoneDataProvider> _worldZoneDataProvider;
    const ILevelGenerationSettingsData* _levelGenerationSettingsData;
    std::shared_ptr<IVisitedAreas> _save;
    std::shared_ptr<Economy::IUnlockService> _unlockService;
    // Reused between calls so that a choice allocates only while they grow.
    std::vector<WeightedZone> _zoneBuffer;
    std::vector<WeightedZone> _candidateBuffer;
    std::vector<LevelChunkTransitionType> _transitionBuffer;
    std::vector<LevelWorld> _worldBuffer;
    ChunkRuleSelectionParameters _record{LevelWorld::Main, LevelZone::Zone1, LevelZoneSection::Start,
                                         LevelChunkDifficulty::Easy, LevelChunkTransitionType::None};
};

} // namespace Vellgate::Level::Generation
