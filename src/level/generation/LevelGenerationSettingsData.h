#pragma once
// The designer settings from which the run rules choose where the track
// goes next: worlds and zones with their lengths, first zones after a
// transition, forbidden zone changes, where and how far apart world
// transitions may be, and the difficulty data. BuildDictionaries (once,
// when the normal run mode initialises) turns the lists into the maps the
// rules read; the chunk difficulties in use are cached on first read.
//
// Fails (BuildDictionaries): a world listed twice among the zone lengths is
// logged ("There are multiple entries in allowed zones by world for world
// {0}") and its later entry skipped; a transition type listed twice, a zone
// listed twice for one world, or a world listed twice among the first-zone
// lists throws ArgumentError("An item with the same key has already been
// added. Key: ...").

#include "level/generation/AllowedZoneList.h"
#include "level/generation/DisallowedZoneTransition.h"
#include "level/generation/DistanceBeforeTransition.h"
#include "level/generation/ILevelGenerationSettingsData.h"
#include "level/generation/WorldZoneLengths.h"
#include "level/generation/WorldZonesAndSections.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Generation {

class LevelGenerationSettingsData : public ILevelGenerationSettingsData {
public:
    void BuildDictionaries();

    const std::vector<LevelWorld>& enabledWorlds() const override { return _enabledWorlds; }
    bool spawnChunksSequentially() const override { return _spawnChunksSequentially; }
    bool spawnChunksIgnoringZoneAndDifficulty() const override { return _spawnChunksIgnoringZoneAndDifficulty; }
    const std::vector<LevelChunkDifficulty>& chunkDifficulties() const override;
    const ZoneTransitions& disallowedZoneTransitions() const override { return _disallowedZoneTransitions; }
    const ZoneSections& allowedWorldTransitionZoneSectionsByWorldAndZone() const override { return _zoneSections; }
    const ZonesByWorld& enabledZonesByWorlds() const override { return _enabledZonesByWorlds; }
    const ZonesByWorld& allowedFirstZoneAfterTransitionByWorld() const override { return _firstZones; }
    float minUnitsBetweenWorldTransitions() const override { return _minUnitsBetweenWorldTransitions; }
    float minUnitsBetweenOnboardingWorldTransitions() const override {
        return _minUnitsBetweenOnboardingWorldTransitions;
    }
    const TransitionLengths& distanceBetweenTransitionsToWorlds() const override { return _transitionLengths; }
    const Core::Util::Range& firstZoneLength() const override { return _firstZoneLength; }
    const LevelDifficultyData* levelDifficultyData() const override { return _levelDifficultyData; }
    const ZoneLengths& zoneLengthPerWorld() const override { return _zoneLengthPerWorld; }

    // Designer fields, in stored order.
    LevelDifficultyData* _levelDifficultyData = nullptr;
    std::vector<LevelWorld> _enabledWorlds;
    Core::Util::Range _firstZoneLength{150.0f, 150.0f};
    std::vector<WorldZoneLengths> _worldZonesAndLengths;
    std::vector<AllowedZoneList> _allowedFirstZoneAfterTransition;
    std::vector<WorldZonesAndSections> _worldTransitionZoneSections;
    std::vector<DisallowedZoneTransition> _disallowedZoneConnections;
    std::vector<DistanceBeforeTransition> _lengthBeforeTransitions;
    float _minUnitsBetweenWorldTransitions = 100.0f;
    float _minUnitsBetweenOnboardingWorldTransitions = 100.0f;
    bool _spawnChunksSequentially = false;
    bool _spawnChunksIgnoringZoneAndDifficulty = false;

    static void Reflect(Engine::TypeBuilder<LevelGenerationSettingsData>& t);

private:
    TransitionLengths _transitionLengths;
    ZonesByWorld _enabledZonesByWorlds;
    ZonesByWorld _firstZones;
    ZoneTransitions _disallowedZoneTransitions;
    ZoneSections _zoneSections;
    ZoneLengths _zoneLengthPerWorld;
    mutable std::vector<LevelChunkDifficulty> _chunkDifficulties;
    mutable bool _chunkDifficultiesCached = false;
};

} // namespace Vellgate::Level::Generation
