/*
 * Looks up, replaces and removes entries in the record's maps, each keyed by a string id. Passing
 * an empty optional to a setter that takes one removes the entry, and lookups report a missing id
 * with null or false instead of creating it. Assignments are stored from the assignee's side, so
 * finding who works on an assignment means going through IterateAssigned.
 */
#include "persistence/save/ChangeableHideoutSaveData.h"

#include <utility>

namespace Vellgate::Persistence::Save {

// The pointer leads into the map, so edits land in the record without a SetMissionData call.
// Removing the mission leaves the pointer dangling.
Hideout::SerializedMissionData* ChangeableHideoutSaveData::GetMissionData(const std::string& missionId) {
    auto it = _data->currentMissionsData.find(missionId);
    return it == _data->currentMissionsData.end() ? nullptr : &it->second;
}

void ChangeableHideoutSaveData::SetMissionData(std::string_view missionId,
                                               std::optional<Hideout::SerializedMissionData> data) {
    if (!data) _data->currentMissionsData.erase(std::string(missionId));
    else _data->currentMissionsData.insert_or_assign(std::string(missionId), std::move(*data));
}

const Hideout::Upgrades::ResearchAssignmentState*
ChangeableHideoutSaveData::GetResearchAssignmentState(std::string_view assignmentId) const {
    auto it = _data->researchAssignmentStates.find(std::string(assignmentId));
    return it == _data->researchAssignmentStates.end() ? nullptr : &it->second;
}

void ChangeableHideoutSaveData::SetResearchAssignmentState(
    std::string_view assignmentId, std::optional<Hideout::Upgrades::ResearchAssignmentState> state) {
    if (!state) _data->researchAssignmentStates.erase(std::string(assignmentId));
    else _data->researchAssignmentStates.insert_or_assign(std::string(assignmentId), *state);
}

// Uses find and not an indexing access, so asking for an unknown room does not add an empty one to
// the save.
Hideout::SerializedHideoutRoomData* ChangeableHideoutSaveData::GetRoomData(std::string_view id) {
    auto it = _data->roomData.find(std::string(id));
    return it == _data->roomData.end() ? nullptr : &it->second;
}

void ChangeableHideoutSaveData::SetRoomData(std::string_view id, const Hideout::SerializedHideoutRoomData& record) {
    _data->roomData.insert_or_assign(std::string(id), record);
}

// The assignee is the key, so each has at most one link: assigning it to slot 0 and then to slot 2
// leaves only slot 2. The id is repeated inside the value because IterateAssigned passes on the
// value alone.
void ChangeableHideoutSaveData::SetAssigned(std::string_view assigneeId, std::string_view assignmentId, int slotIndex) {
    _data->assignedData.insert_or_assign(
        std::string(assigneeId),
        Hideout::SerializedAssigneeData{std::string(assigneeId), std::string(assignmentId), slotIndex});
}

bool ChangeableHideoutSaveData::TryGetAssignment(std::string_view assigneeId, std::string& assignmentId) const {
    auto it = _data->assignedData.find(std::string(assigneeId));
    if (it == _data->assignedData.end()) {
        // Clears the output so that a caller reusing the string does not go on with an earlier
        // assignee's assignment.
        assignmentId.clear();
        return false;
    }
    assignmentId = it->second.assignmentId;
    return true;
}

bool ChangeableHideoutSaveData::TryGetAssigneeSlotID(std::string_view assigneeId, int& slot) const {
    auto it = _data->assignedData.find(std::string(assigneeId));
    if (it == _data->assignedData.end()) {
        // Marks "no slot" with -1; the return value is still what tells whether a link exists.
        slot = -1;
        return false;
    }
    slot = it->second.slotIndex;
    return true;
}

// The callback runs during the loop over the map, so it must not remove links; collect the ids and
// remove them afterwards.
void ChangeableHideoutSaveData::IterateAssigned(
    const std::function<void(const Hideout::SerializedAssigneeData&)>& visit) const {
    for (const auto& [id, link] : _data->assignedData)
        visit(link);
}

} // namespace Vellgate::Persistence::Save
