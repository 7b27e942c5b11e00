#pragma once
// The level generator of the normal run. Every chunk after the intro chunk
// is tried, in order, as a forced chunk, a milestone chunk (when the rules
// allow them and the next milestone is near enough that even the longest
// milestone chunk of the zone keeps the end buffer after it), a tutorial
// chunk (when the rules allow them: the primary tutorial first, then each
// powerup tutorial in list order that still needs chunks), and last the
// chunk the rules choose, cut to end before the next milestone. While the
// milestone is within two longest chunks a zone does not end: a rule
// record for End becomes Middle until the milestone chunk is placed.
//
// Forced, milestone and tutorial chunks keep the parent's zone, section and
// rule cookie. Milestone chunks learn their milestone's distance from the
// chunk's start. World-transition spacing grows only for transitions that
// can leave the current world among the available ones. Terminate also
// rewinds every tutorial deck, so the next run draws from the first card.
//
// Fails: GameException "No spawn method was used with input: <world>" when
// no step placed a chunk; the spawner's errors for missing milestone or
// padding decks.

#include "engine/base/Errors.h"
#include "level/IMilestoneManager.h"
#include "level/chunks/MilestoneLevelChunk.h"
#include "level/generation/ChunkRuleSelectionParameters.h"
#include "level/generation/INormalRunChunkSpawner.h"
#include "level/generation/INormalRunLevelChunkDataProvider.h"
#include "level/generation/IWorldZoneDataProvider.h"
#include "level/generation/LevelGenerator.h"
#include "level/generation/PowerupTutorialData.h"
#include "level/generation/RunDistanceScale.h"
#include "level/generation/TransitionTypeExtension.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialProvider.h"

#include <limits>

namespace Vellgate::Level::Generation {

class NormalLevelGenerator : public LevelGenerator<INormalRunChunkSpawner> {
public:
    struct Services {
        RunDistanceScale gameData;
        std::shared_ptr<IMilestoneManager> milestoneManager;
        INormalRunLevelChunkDataProvider* levelChunkDataProvider = nullptr;
        std::shared_ptr<TutorialProvider> tutorialProvider;
        IWorldZoneDataProvider* worldZoneDataProvider = nullptr;
    };

    NormalLevelGenerator(std::shared_ptr<ILevelGenerationRunContext> runContext,
                         std::shared_ptr<INormalRunChunkSpawner> chunkSpawner,
                         std::shared_ptr<ILevelGenerationAnalytics> levelGenerationAnalytics, Services services)
        : LevelGenerator(std::move(runContext), chunkSpawner, std::move(levelGenerationAnalytics)),
          _gameData(services.gameData), _chunkSpawner(std::move(chunkSpawner)),
          _levelChunkDataProvider(services.levelChunkDataProvider),
          _milestoneManager(std::move(services.milestoneManager)),
          _tutorialProvider(std::move(services.tutorialProvider)),
          _worldZoneDataProvider(services.worldZoneDataProvider) {
        if (!_levelChunkDataProvider) throw Engine::ArgumentNullError("levelChunkDataProvider");
    }

    void Terminate() override {
        LevelGenerator::Terminate();
        _levelChunkDataProvider->ResetProgressInTutorials();
    }

    // As of the spawn in progress (tests and debugging read them).
    bool milestoneClose() const { return _milestoneClose; }
    float unitsToNextMilestone() const { return _unitsToNextMilestone; }
    float maxLengthBeforeMilestone() const { return _maxLengthBeforeMilestone; }

protected:
    bool IsTransitionTypeValid(LevelChunkTransitionType transitionType, LevelWorld world) const override {
        if (!_worldZoneDataProvider) return true;
        return TransitionTypeExtension::IsTransitionTypeValidForWorld(transitionType, world,
                                                                      _worldZoneDataProvider->availableWorlds());
    }

    void InitNode(LevelTreeNode& levelNode) override {
        auto* milestoneChunk = dynamic_cast<MilestoneLevelChunk*>(levelNode.levelChunk());
        if (!milestoneChunk || !_milestoneManager) {
            LevelGenerator::InitNode(levelNode);
            return;
        }
        milestoneChunk->Init(*_milestoneManager, _gameData, runContext().character(), levelNode.zone,
                             levelNode.zoneSection, levelNode.startDistance, *currentSpawnerData(),
                             _unitsToNextMilestone, runContext().highQualityGraphics());
    }

    LevelChunk* SpawnChunk(Engine::Vector3 position, Engine::Vector3 forward, const LevelGenerationParameters& input,
                           LevelZone& spawnedZone, LevelWorld& spawnedWorld, LevelZoneSection& spawnedZoneSection,
                           std::shared_ptr<IRuleCookie>& ruleCookie) override {
        _unitsToNextMilestone = std::numeric_limits<float>::lowest();
        _milestoneClose = false;
        _maxLengthBeforeMilestone = std::numeric_limits<float>::max();
        if (LevelChunk* forced = TrySpawnForcedChunk(position, forward, input)) return forced;
        ILevelGenerationRules* rules = generationRules();
        if (rules && rules->allowMilestoneChunks())
            if (LevelChunk* milestone = TrySpawnMilestoneChunk(position, forward, input, spawnedZone)) return milestone;
        if (rules && rules->allowTutorialChunks())
            if (LevelChunk* tutorial = TrySpawnTutorialChunk(position, forward)) return tutorial;
        LevelChunk* chunk = nullptr;
        if (TrySpawnRuleSelectedChunk(position, forward, input, chunk, spawnedWorld, spawnedZone, spawnedZoneSection,
                                      ruleCookie) &&
            chunk)
            return chunk;
        throw Core::Util::GameException("No spawn method was used with input: " + LevelWorldName(input.world));
    }

    bool TrySpawnRuleSelectedChunk(Engine::Vector3 position, Engine::Vector3 forward,
                                   const LevelGenerationParameters& input, LevelChunk*& spawnedChunk,
                                   LevelWorld& spawnedWorld, LevelZone& spawnedZone,
                                   LevelZoneSection& spawnedZoneSection,
                                   std::shared_ptr<IRuleCookie>& ruleCookie) override {
        spawnedChunk = nullptr;
        ILevelGenerationRules* rules = generationRules();
        if (!rules) return false;
        ChunkSelectionParameters* record = rules->GetNextChunkParameters(input, ruleCookie);
        if (!record) return false;
        if (auto* rule = dynamic_cast<ChunkRuleSelectionParameters*>(record)) {
            rule->maxLength = _maxLengthBeforeMilestone;
            rule->estimatedRunSpeed = input.estimatedRunSpeed;
            if (_milestoneClose && rule->zoneSection == LevelZoneSection::End)
                rule->zoneSection = LevelZoneSection::Middle;
        }
        spawnedChunk = _chunkSpawner->CreateChunk(levelContainer(), position, forward, *record);
        spawnedWorld = record->world;
        spawnedZone = record->zone;
        spawnedZoneSection = record->zoneSection;
        return true;
    }

private:
    LevelChunk* TrySpawnMilestoneChunk(Engine::Vector3 position, Engine::Vector3 forward,
                                       const LevelGenerationParameters& input, LevelZone currentZone) {
        if (!_milestoneManager) return nullptr;
        float startDistance = 0.0f;
        if (const LevelTreeNode* parent = input.parentNode.get())
            startDistance =
                _gameData.ConvertWorldUnitsToRunDistance(parent->startDistance + parent->levelChunk()->length());
        const float unitsToNextMilestone =
            _gameData.ConvertRunDistanceToWorldUnits(_milestoneManager->GetDistanceToMilestoneFrom(startDistance));
        _unitsToNextMilestone = unitsToNextMilestone;
        _maxLengthBeforeMilestone = _milestoneManager->GetMaxChunkLengthBeforeMilestone(unitsToNextMilestone);
        if (_milestoneManager->ShouldSpawnMilestoneChunkAt(
                unitsToNextMilestone, _levelChunkDataProvider->GetMaxMilestoneLength(input.world, currentZone)))
            return _chunkSpawner->CreateMilestoneChunk(levelContainer(), position, forward, input.world, currentZone,
                                                       unitsToNextMilestone);
        _milestoneClose = unitsToNextMilestone < 2.0f * _levelChunkDataProvider->maxLevelChunkLength();
        return nullptr;
    }

    LevelChunk* TrySpawnTutorialChunk(Engine::Vector3 position, Engine::Vector3 forward) {
        LevelChunk* chunk = nullptr;
        if (_tutorialProvider)
            if (TutorialData* primary = _tutorialProvider->primaryTutorialData())
                if (primary->tutorialNeeded() &&
                    _chunkSpawner->TryCreateTutorialChunk(levelContainer(), position, forward, *primary, chunk))
                    return chunk;
        for (PowerupTutorialData* tutorial : _levelChunkDataProvider->powerupTutorialDataList())
            if (tutorial && tutorial->tutorialNeeded() &&
                _chunkSpawner->TryCreateTutorialChunk(levelContainer(), position, forward, *tutorial, chunk))
                return chunk;
        return nullptr;
    }

    RunDistanceScale _gameData;
    std::shared_ptr<INormalRunChunkSpawner> _chunkSpawner;
    INormalRunLevelChunkDataProvider* _levelChunkDataProvider;
    std::shared_ptr<IMilestoneManager> _milestoneManager;
    std::shared_ptr<TutorialProvider> _tutorialProvider;
    IWorldZoneDataProvider* _worldZoneDataProvider;
    bool _milestoneClose = false;
    float _unitsToNextMilestone = std::numeric_limits<float>::lowest();
    float _maxLengthBeforeMilestone = std::numeric_limits<float>::max();
};

} // namespace Vellgate::Level::Generation
