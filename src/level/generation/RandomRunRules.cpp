/*
 * Draws the next chunk's parameters at random. GetNextChunkParameters first looks for a transition
 * that is due on the parent node's branch, and only when there is none does it draw a zone, a
 * section and a difficulty from what the providers report for the input's world. The limits it
 * compares with are filled once, in the constructor. The answer is a pointer to a member record
 * that the next call overwrites, so a caller must read it before asking again.
 */
#include "level/generation/RandomRunRules.h"

#include "core/util/Bit.h"
#include "core/util/CollectionExtensions.h"
#include "engine/base/Errors.h"
#include "level/generation/ChunkRuleSelectionParameters.h"
#include "level/generation/ILevelChunkDataProvider.h"
#include "level/generation/ILevelGenerationSettingsData.h"
#include "level/generation/IWorldZoneDataProvider.h"
#include "level/generation/LevelGenerationParameters.h"
#include "level/generation/LevelTreeNode.h"
#include "level/generation/TransitionTypeExtension.h"

namespace Vellgate::Level::Generation {

RandomRunRules::RandomRunRules(std::shared_ptr<ILevelChunkDataProvider> levelChunkDataProvider,
                               std::shared_ptr<IWorldZoneDataProvider> worldZoneDataProvider,
                               const ILevelGenerationSettingsData* levelGenerationSettingsData)
    : _levelChunkDataProvider(std::move(levelChunkDataProvider)),
      _worldZoneDataProvider(std::move(worldZoneDataProvider)),
      _levelGenerationSettingsData(levelGenerationSettingsData) {
    if (!_levelChunkDataProvider) throw Engine::ArgumentNullError("levelChunkDataProvider");
    if (!_worldZoneDataProvider) throw Engine::ArgumentNullError("worldZoneDataProvider");
    if (!_levelGenerationSettingsData) throw Engine::ArgumentNullError("levelGenerationSettingsData");
    // Only the keys of the settings' map count here: each type listed gets the same 750 units,
    // whatever distance the settings give it.
    for (const auto& entry : _levelGenerationSettingsData->distanceBetweenTransitionsToWorlds())
        _distanceUntilTransition.insert_or_assign(entry.first, DistanceUntilTransition);
}

ChunkSelectionParameters* RandomRunRules::GetNextChunkParameters(const LevelGenerationParameters& input,
                                                                 std::shared_ptr<IRuleCookie>& ruleCookie) {
    using Core::Util::CollectionExtensions;
    LevelChunkTransitionType transitionType = LevelChunkTransitionType::None;
    const std::vector<LevelWorld>& availableWorlds = _worldZoneDataProvider->availableWorlds();
    if (input.parentNode && availableWorlds.size() > 1 &&
        input.distanceSinceTransitionSpawn >= _levelGenerationSettingsData->minUnitsBetweenWorldTransitions()) {
        // A type is dropped for the wrong world before its limit is looked up, so only types valid
        // here must be listed in the settings; one that is not throws.
        for (const auto& [type, distance] : input.parentNode->distanceSinceTransitionsSpawned) {
            if (!TransitionTypeExtension::IsTransitionTypeValidForWorld(type, input.world, availableWorlds)) continue;
            const auto limit = _distanceUntilTransition.find(type);
            if (limit == _distanceUntilTransition.end())
                throw Engine::ArgumentError("The given key was not present in the dictionary.", "key");
            // The limit itself is enough: 750 units qualify, 749 do not.
            if (distance >= limit->second) _validTransitionTypes.push_back(type);
        }
        if (!_validTransitionTypes.empty()) {
            transitionType = CollectionExtensions::GetRandomElement(_validTransitionTypes);
            // The list is a member, so types left in it would be drawn again on a later call.
            _validTransitionTypes.clear();
        }
    }

    LevelZone zone = LevelZone::Zone1;
    LevelZoneSection section = LevelZoneSection::Middle;
    LevelChunkDifficulty difficulty = LevelChunkDifficulty::Easy;
    if (transitionType == LevelChunkTransitionType::None) {
        // The zones come as a bit mask, and one of its set bits becomes the zone.
        zone = static_cast<LevelZone>(Core::Util::Bit::GetRandomSetBit(
            static_cast<int>(_worldZoneDataProvider->GetAvailableZonesByWorld(input.world))));
        const auto bySection = _levelChunkDataProvider->GetAvailableDifficultyBySection(input.world, zone);
        // Without this check the draw below would dereference the end iterator.
        if (bySection.empty()) throw CollectionExtensions::ErrorNoElements();
        auto entry = bySection.begin();
        std::advance(entry, Core::Util::HRandom::Range(0, static_cast<int>(bySection.size())));
        section = entry->first;
        // Drawing from the chosen section's own list keeps section and difficulty a pair the
        // provider reported.
        difficulty = CollectionExtensions::GetRandomElement(entry->second);
    }
    ruleCookie.reset();
    _record = ChunkRuleSelectionParameters(input.world, zone, section, difficulty, transitionType);
    return &_record;
}

} // namespace Vellgate::Level::Generation
