/*
 * Picks an entry by weight, lets it build the mission and wraps the result in an assignment that
 * gets the save data and clock given to Init. New and rebuilt missions both end in Wrap, so Init
 * has to come first even though the pick itself runs without it. While an entry looks for a free
 * seed it calls back into InUse to learn which ids are taken.
 */
#include "hideout/missions/MissionGenerator.h"

#include "core/util/HRandom.h"
#include "engine/base/Errors.h"
#include "hideout/IHideoutMissionSaveData.h"
#include "hideout/missions/MissionAssignment.h"
#include "hideout/missions/MissionGeneratorResources.h"

#include <set>

namespace Vellgate::Hideout::Missions {

// slotColorAvailability is kept as a plain pointer and not owned, so it must outlive later
// GenerateMission calls. Null lets Random slots take every colour.
void MissionGenerator::Init(std::shared_ptr<IHideoutMissionSaveData> saveData,
                            std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider,
                            const ISlotColorAvailability* slotColorAvailability) {
    _saveData = std::move(saveData);
    _dateTimeProvider = std::move(dateTimeProvider);
    _slotColorAvailability = slotColorAvailability;
}

// A source that has not been set counts as not holding the id.
bool MissionGenerator::InUse(const std::string& id) const {
    return (_saveData && _saveData->GetMissionData(id)) || (_registered && _registered(id));
}

std::shared_ptr<MissionAssignment> MissionGenerator::Wrap(Mission mission) const {
    if (!_saveData || !_dateTimeProvider) throw Engine::InvalidOperationError("MissionGenerator is not initialised.");
    return std::make_shared<MissionAssignment>(std::move(mission), _resources->cooldownDuration(), _saveData,
                                               _dateTimeProvider);
}

bool MissionGenerator::HasRelevantGeneratorEntries(int maxPool) const {
    for (const MissionGeneratorEntry& entry : _missionGenerators)
        if (entry.pool <= maxPool) return true;
    return false;
}

std::shared_ptr<MissionAssignment> MissionGenerator::GenerateMission(int maxPool) {
    // The pointers lead into _missionGenerators and hold only for one pick, since ImportValues may
    // replace that list in between.
    _candidates.clear();
    float total = 0.0f;
    for (const MissionGeneratorEntry& entry : _missionGenerators) {
        if (entry.pool > maxPool) continue;
        _candidates.push_back(&entry);
        total += entry.weight;
    }
    if (_candidates.empty() || !_resources) return nullptr;
    // With maxPool 2 and entries of weight 1 (pool 1), 2 (pool 3) and 3 (pool 2), the second is
    // left out and total is 4. A draw of 2.5 becomes 1.5 after the first and -1.5 after the third,
    // which wins.
    float r = Core::Util::HRandom::Range(0.0f, total);
    const MissionGeneratorEntry* chosen = nullptr;
    for (const MissionGeneratorEntry* candidate : _candidates) {
        r -= candidate->weight;
        if (r <= 0.0f) {
            chosen = candidate;
            break;
        }
    }
    if (!chosen) return nullptr;
    return Wrap(chosen->GenerateMission(_version, *_resources, _slotColorAvailability,
                                        [this](const std::string& id) { return InUse(id); }));
}

std::shared_ptr<MissionAssignment>
MissionGenerator::RegenerateMission(const SerializedMissionData& serializedMissionData) {
    if (!_resources) return nullptr;
    for (const MissionGeneratorEntry& entry : _missionGenerators) {
        // The first entry with the guid decides: if it cannot rebuild the record the result is
        // null, and no later entry is tried.
        if (entry.guid != serializedMissionData.generatorGuid) continue;
        std::optional<Mission> rebuilt = entry.RegenerateMission(serializedMissionData, *_resources);
        return rebuilt ? Wrap(std::move(*rebuilt)) : nullptr;
    }
    return nullptr;
}

// Throws at the first bad field, named by its index. Zero passes for weight, duration and pool; a
// negative weight would raise r during the pick instead of lowering it.
void MissionGenerator::CheckLoaded(const MissionGenerator& generator) {
    if (!generator._resources) throw Engine::InvalidDataError("_resources: missing");
    std::set<std::string> guids;
    for (std::size_t i = 0; i < generator._missionGenerators.size(); ++i) {
        const MissionGeneratorEntry& entry = generator._missionGenerators[i];
        const std::string field = "_missionGenerators[" + std::to_string(i) + "]";
        if (entry.guid.empty()) throw Engine::InvalidDataError(field + ".guid: missing");
        if (!guids.insert(entry.guid).second)
            throw Engine::InvalidDataError(field + ".guid: " + entry.guid + " is used twice in this generator");
        if (entry.weight < 0.0f) throw Engine::InvalidDataError(field + ".weight: must not be negative");
        if (entry.durationInMinutes < 0)
            throw Engine::InvalidDataError(field + ".durationInMinutes: must not be negative");
        if (entry.pool < 0) throw Engine::InvalidDataError(field + ".pool: must not be negative");
        if (entry.rewardGenerators.empty())
            throw Engine::InvalidDataError(field + ".rewardGenerators: a mission needs at least one reward");
    }
}

} // namespace Vellgate::Hideout::Missions
