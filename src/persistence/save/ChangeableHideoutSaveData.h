/*
 * Puts one record behind four interfaces, so each hideout feature sees just its own part while all
 * of them write to the same place. LoadData switches every feature to the loaded record at once.
 * Pointers and references obtained earlier do not follow that switch and have to be fetched again.
 * The maps are not tied to each other: removing a room, for example, leaves missions, research and
 * assignments as they were.
 */
#pragma once
// The hideout's view of its record: rooms, missions, research and the
// assignment links, behind the save interfaces of the hideout features.

#include "hideout/IAssignmentsSave.h"
#include "hideout/IHideoutMissionSaveData.h"
#include "hideout/IHideoutResearchSaveData.h"
#include "hideout/IHideoutRoomSaveData.h"
#include "persistence/ChangeableData.h"
#include "persistence/save/HideoutSaveData.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vellgate::Persistence::Save {

class ChangeableHideoutSaveData final : public ChangeableData<HideoutSaveData>,
                                        public Hideout::IHideoutMissionSaveData,
                                        public Hideout::IHideoutRoomSaveData,
                                        public Hideout::IHideoutResearchSaveData,
                                        public Hideout::IAssignmentsSave {
public:
    // IHideoutMissionSaveData
    int purchasedMissionSlots() const override { return _data->purchasedMissionSlots; }
    // Stores the count as given; it is not checked against the missions already in the map.
    void setPurchasedMissionSlots(int value) override { _data->purchasedMissionSlots = value; }
    // Read-only view of all missions; to change one, use the overload that takes an id.
    const Engine::OrderedMap<std::string, Hideout::SerializedMissionData>& GetMissionData() const override {
        return _data->currentMissionsData;
    }
    // Null if no mission has this id.
    Hideout::SerializedMissionData* GetMissionData(const std::string& missionId) override;
    // An empty data removes the mission; otherwise the entry is added or replaced as a whole.
    void SetMissionData(std::string_view missionId, std::optional<Hideout::SerializedMissionData> data) override;

    // IHideoutResearchSaveData
    const Hideout::Upgrades::ResearchAssignmentState*
    GetResearchAssignmentState(std::string_view assignmentId) const override;
    // The getter returns a pointer to const, so a research state changes only by passing a full
    // new one here, or an empty one to remove it.
    void SetResearchAssignmentState(std::string_view assignmentId,
                                    std::optional<Hideout::Upgrades::ResearchAssignmentState> state) override;

    // IHideoutRoomSaveData
    Hideout::SerializedHideoutRoomData* GetRoomData(std::string_view id) override;
    // Copies the record into the map, so later edits to the caller's object have no effect on the
    // save.
    void SetRoomData(std::string_view id, const Hideout::SerializedHideoutRoomData& record) override;
    void RemoveRoomData(std::string_view id) override { _data->roomData.erase(std::string(id)); }
    bool newlyUnlocked() const override { return _data->newlyUnlocked; }
    void setNewlyUnlocked(bool value) override { _data->newlyUnlocked = value; }

    // IAssignmentsSave
    void RemoveAssigned(std::string_view assigneeId) override { _data->assignedData.erase(std::string(assigneeId)); }
    // Moves the assignee if it already has a link; no RemoveAssigned is needed first.
    void SetAssigned(std::string_view assigneeId, std::string_view assignmentId, int slotIndex) override;
    // On false, assignmentId is emptied and does not keep its old value.
    bool TryGetAssignment(std::string_view assigneeId, std::string& assignmentId) const override;
    // On false, slot is set to -1.
    bool TryGetAssigneeSlotID(std::string_view assigneeId, int& slot) const override;
    void IterateAssigned(const std::function<void(const Hideout::SerializedAssigneeData&)>& visit) const override;
};

} // namespace Vellgate::Persistence::Save
