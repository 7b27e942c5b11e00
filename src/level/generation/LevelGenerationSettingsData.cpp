/*
 * Turns the designers' lists of level generation settings into maps keyed by world, zone and
 * transition type, and works out which difficulties are in use. The lists are what content stores,
 * so BuildDictionaries has to run after they are filled and before the maps are read. The
 * difficulty list is separate: it is worked out at its first request and then kept.
 */
#include "level/generation/LevelGenerationSettingsData.h"

#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "engine/loop/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "level/generation/LevelDifficultyData.h"

#include <string>

namespace Vellgate::Level::Generation {

namespace {

// Emplace leaves an existing entry alone and reports it, so a repeated key throws instead of
// silently replacing the first value.
template <class Map, class Key, class Value>
void AddUnique(Map& map, const Key& key, Value value, const std::string& keyText) {
    if (!map.emplace(key, std::move(value)).second)
        throw Engine::ArgumentError("An item with the same key has already been added. Key: " + keyText, "key");
}

} // namespace

// The maps are expected to be empty at the start, as nothing here clears them: a second run over
// the same transition lengths throws on the first one.
void LevelGenerationSettingsData::BuildDictionaries() {
    for (const DistanceBeforeTransition& entry : _lengthBeforeTransitions)
        AddUnique(_transitionLengths, entry.transitionType(), entry.length(),
                  std::to_string(static_cast<int>(entry.transitionType())));

    for (const WorldZoneLengths& entry : _worldZonesAndLengths) {
        const LevelWorld world = entry.world();
        // A repeated world is logged and skipped whole, so its first entry wins. A zone repeated
        // inside one entry throws instead.
        if (_enabledZonesByWorlds.count(world)) {
            Engine::Console::LogError(Engine::Format(
                "There are multiple entries in allowed zones by world for world {0}", LevelWorldName(world)));
            continue;
        }
        // Recording the world before its zones lets the check above recognise it even when its
        // zone list is empty.
        _enabledZonesByWorlds[world] = LevelZone::None;
        auto& lengths = _zoneLengthPerWorld[world];
        for (const ZoneLength& zoneLength : entry.zoneLengths()) {
            AddUnique(lengths, zoneLength.zone(), zoneLength.length(),
                      std::to_string(static_cast<int>(zoneLength.zone())));
            _enabledZonesByWorlds[world] |= zoneLength.zone();
        }
    }

    for (const AllowedZoneList& entry : _allowedFirstZoneAfterTransition) {
        // Starting from None makes a repeated world throw before its zones are merged, and leaves
        // a world with no allowed zones at None.
        AddUnique(_firstZones, entry.world(), LevelZone::None, LevelWorldName(entry.world()));
        for (LevelZone zone : entry.allowedZones())
            _firstZones[entry.world()] |= zone;
    }

    for (const DisallowedZoneTransition& entry : _disallowedZoneConnections) {
        // Entries with the same world and starting zone add up: Zone1 to Zone2 and Zone1 to Zone3
        // together forbid both targets. The existing mask is kept because try_emplace only inserts
        // when the key is new.
        LevelZone& to =
            _disallowedZoneTransitions[entry.world()].try_emplace(entry.fromZone(), LevelZone::None).first->second;
        to |= entry.toZone();
    }

    // Plain assignment, unlike the steps above: for a repeated world and zone the last entry's
    // sections replace the earlier ones.
    for (const WorldZonesAndSections& entry : _worldTransitionZoneSections)
        for (const ZoneSectionPerZone& perZone : entry.zoneAndSections())
            _zoneSections[entry.world()][perZone.zone()] = perZone.zoneSections();
}

const std::vector<LevelChunkDifficulty>& LevelGenerationSettingsData::chunkDifficulties() const {
    if (_chunkDifficultiesCached) return _chunkDifficulties;
    // Set before the data is checked, so an empty result is kept as well. The difficulty data must
    // therefore be in place before the first call.
    _chunkDifficultiesCached = true;
    if (!_levelDifficultyData) return _chunkDifficulties;
    constexpr LevelChunkDifficulty all[] = {LevelChunkDifficulty::Easy, LevelChunkDifficulty::Normal,
                                            LevelChunkDifficulty::Hard, LevelChunkDifficulty::Expert,
                                            LevelChunkDifficulty::Master};
    // Looping over the difficulties outside and the settings inside gives ascending order without
    // duplicates. Settings allowing Hard and Easy, then Easy and Normal, give Easy, Normal, Hard.
    for (LevelChunkDifficulty difficulty : all) {
        for (const LevelDifficultySetting& setting : _levelDifficultyData->levelDifficultySettings()) {
            if (setting.DoesAllowDifficulty(difficulty)) {
                _chunkDifficulties.push_back(difficulty);
                break;
            }
        }
    }
    return _chunkDifficulties;
}

// Only the designers' fields are registered; the maps and the cached difficulties are derived from
// them. A new designer list that feeds a map needs a field here and a step in BuildDictionaries.
void LevelGenerationSettingsData::Reflect(Engine::TypeBuilder<LevelGenerationSettingsData>& t) {
    t.Name("LevelGenerationSettingsData")
        .Implements<ILevelGenerationSettingsData>()
        .Field("_levelDifficultyData", &LevelGenerationSettingsData::_levelDifficultyData)
        .Field("_enabledWorlds", &LevelGenerationSettingsData::_enabledWorlds)
        .Field("_firstZoneLength", &LevelGenerationSettingsData::_firstZoneLength)
        .Field("_worldZonesAndLengths", &LevelGenerationSettingsData::_worldZonesAndLengths)
        .Field("_allowedFirstZoneAfterTransition", &LevelGenerationSettingsData::_allowedFirstZoneAfterTransition)
        .Field("_worldTransitionZoneSections", &LevelGenerationSettingsData::_worldTransitionZoneSections)
        .Field("_disallowedZoneConnections", &LevelGenerationSettingsData::_disallowedZoneConnections)
        .Field("_lengthBeforeTransitions", &LevelGenerationSettingsData::_lengthBeforeTransitions)
        .Field("_minUnitsBetweenWorldTransitions", &LevelGenerationSettingsData::_minUnitsBetweenWorldTransitions)
        .Field("_minUnitsBetweenOnboardingWorldTransitions",
               &LevelGenerationSettingsData::_minUnitsBetweenOnboardingWorldTransitions)
        .Field("_spawnChunksSequentially", &LevelGenerationSettingsData::_spawnChunksSequentially)
        .Field("_spawnChunksIgnoringZoneAndDifficulty",
               &LevelGenerationSettingsData::_spawnChunksIgnoringZoneAndDifficulty);
}

} // namespace Vellgate::Level::Generation
