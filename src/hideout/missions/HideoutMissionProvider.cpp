/*
 * Holds the hideout's missions in an array indexed by room slot and fills it from the save at
 * construction. The constructor sizes the array first, follows later changes of the slot count,
 * then has the generator rebuild the saved records and removes those that found no place. From
 * then on the array and the save are separate: SetMission and Resize change only the array, while
 * GetActiveMissions relies on the missions, which read their own records, to tell whether they
 * have started.
 */
#include "hideout/missions/HideoutMissionProvider.h"

#include "core/logging/Log.h"
#include "economy/RequiredArgument.h"
#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/IHideoutMissionSaveData.h"
#include "hideout/MissionRoom.h"
#include "hideout/SerializedMissionData.h"
#include "hideout/missions/IMissionGenerator.h"
#include "hideout/missions/MissionAssignment.h"

#include <string>

namespace Vellgate::Hideout::Missions {

using Economy::Required;

namespace {

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("HideoutMissionProvider");
    return *log;
}

} // namespace

HideoutMissionProvider::HideoutMissionProvider(std::shared_ptr<MissionRoom> missionRoom,
                                               std::shared_ptr<IHideoutMissionSaveData> saveData,
                                               std::shared_ptr<IMissionGenerator> generator)
    : _missionRoom(Required(std::move(missionRoom), "missionRoom")),
      _saveData(Required(std::move(saveData), "saveData")), _generator(Required(std::move(generator), "generator")) {
    // Must come before the restore loop, which checks each saved index against the array's size;
    // with an empty array every record would be dropped.
    Resize(_missionRoom->availableMissionSlots().value());
    _slotsChanged =
        _missionRoom->availableMissionSlots().onChanged().Subscribe([this](const int& slots) { Resize(slots); });

    // Ids are collected here and removed after the loop, so that the save's records do not change
    // while they are being iterated.
    std::vector<std::string> dropped;
    for (const auto& [id, record] : _saveData->GetMissionData()) {
        const int index = record.currentIndex;
        if (index < 0 || index >= static_cast<int>(_currentMissions.size())) {
            dropped.push_back(id);
            continue;
        }
        // A reference into the array, so assigning or resetting it below changes the slot itself.
        std::shared_ptr<MissionAssignment>& slot = _currentMissions[static_cast<std::size_t>(index)];
        if (slot) {
            // Broken save data; the record the slot already holds is kept.
            ClassLog().Error(Engine::Format("Index collison between savedData [{0};{1}] and {2}", record.generatorGuid,
                                            record.seed, slot->assignmentId()));
            dropped.push_back(id);
            continue;
        }
        slot = _generator->RegenerateMission(record);
        // A mission rebuilt under another id would leave its record behind.
        if (!slot || slot->assignmentId() != id) {
            slot.reset();
            dropped.push_back(id);
        }
    }
    for (const std::string& id : dropped)
        _saveData->SetMissionData(id, std::nullopt);
}

void HideoutMissionProvider::Resize(int slots) {
    // A negative count is taken as zero. Shrinking from 3 slots to 2 releases the mission at index
    // 2 but leaves its saved record alone.
    _currentMissions.resize(static_cast<std::size_t>(std::max(0, slots)));
}

void HideoutMissionProvider::SetMission(int index, std::shared_ptr<MissionAssignment> mission) {
    if (index < 0 || index >= static_cast<int>(_currentMissions.size())) return;
    _currentMissions[static_cast<std::size_t>(index)] = std::move(mission);
}

// The pointers are not owning: one is good only while something, such as its slot here, still
// holds the mission.
std::vector<MissionAssignment*> HideoutMissionProvider::GetActiveMissions() const {
    std::vector<MissionAssignment*> active;
    for (const auto& mission : _currentMissions)
        if (mission && mission->hasBeenStarted()) active.push_back(mission.get());
    return active;
}

void HideoutMissionProvider::Reflect(Engine::TypeBuilder<HideoutMissionProvider>& t) {
    t.Name("HideoutMissionProvider")
        .Constructor<std::shared_ptr<MissionRoom>, std::shared_ptr<IHideoutMissionSaveData>,
                     std::shared_ptr<IMissionGenerator>>({"missionRoom", "saveData", "generator"});
}

} // namespace Vellgate::Hideout::Missions
