/*
 * Answers read-only questions about level generation and holds no data itself. Zone and section
 * settings are looked up by world first and, where a second map follows, by zone. The containers
 * come back by const reference, so the implementing object has to own them and keep them in place
 * while a reader holds on to one.
 */
#pragma once
// The generation settings as the run rules, the generator and the chunk
// decks read them: the worlds in use, the zone maps built by
// BuildDictionaries, the transition distances and the difficulty data.

#include "core/util/Range.h"
#include "level/generation/LevelChunkDifficulty.h"
#include "level/generation/LevelChunkTransitionType.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "level/generation/LevelZoneSection.h"
#include "level/generation/WorldLength.h"

#include <map>
#include <vector>

namespace Vellgate::Level::Generation {

class LevelDifficultyData;

class ILevelGenerationSettingsData {
public:
    using ZoneTransitions = std::map<LevelWorld, std::map<LevelZone, LevelZone>>;
    using ZoneSections = std::map<LevelWorld, std::map<LevelZone, std::vector<LevelZoneSection>>>;
    using ZonesByWorld = std::map<LevelWorld, LevelZone>;
    using TransitionLengths = std::map<LevelChunkTransitionType, WorldLength>;
    using ZoneLengths = std::map<LevelWorld, std::map<LevelZone, Core::Util::Range>>;

    virtual ~ILevelGenerationSettingsData() = default;
    virtual const std::vector<LevelWorld>& enabledWorlds() const = 0;
    virtual bool spawnChunksSequentially() const = 0;
    virtual bool spawnChunksIgnoringZoneAndDifficulty() const = 0;
    // PrioritizedAlternativeDifficulties works over this list and is valid only as long as the
    // list is.
    virtual const std::vector<LevelChunkDifficulty>& chunkDifficulties() const = 0;
    virtual const ZoneTransitions& disallowedZoneTransitions() const = 0;
    virtual const ZoneSections& allowedWorldTransitionZoneSectionsByWorldAndZone() const = 0;
    // One LevelZone value per world; the type is a set of bits, so a single value can hold several
    // zones.
    virtual const ZonesByWorld& enabledZonesByWorlds() const = 0;
    virtual const ZonesByWorld& allowedFirstZoneAfterTransitionByWorld() const = 0;
    virtual float minUnitsBetweenWorldTransitions() const = 0;
    virtual float minUnitsBetweenOnboardingWorldTransitions() const = 0;
    virtual const TransitionLengths& distanceBetweenTransitionsToWorlds() const = 0;
    virtual const Core::Util::Range& firstZoneLength() const = 0;
    // The type is only declared here, so code that reads through the pointer must include its
    // header.
    virtual const LevelDifficultyData* levelDifficultyData() const = 0;
    virtual const ZoneLengths& zoneLengthPerWorld() const = 0;
};

} // namespace Vellgate::Level::Generation
