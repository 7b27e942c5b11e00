#pragma once
// One mission in one mission slot: its id (the entry's guid directly
// followed by the seed in decimal, "g-7" for seed −7), the mission, the
// crew the details popup has placed (pendingAssignees, by slot) and the
// crew the assignment service has assigned (currentAssignees, in
// assignment order). Its saved record (SerializedMissionData under its id
// in the hideout save) holds all its timing; every state is derived from
// that record and the trusted clock's utcNow at each question, so nothing
// here goes stale and every getter is cheap enough for views and badges to
// ask each frame (one lookup of the record, no allocation).
//
// Timing. Spans are made from minutes in whole milliseconds, a half away
// from zero, float products taken in single precision first.
// timeRemaining: without a record or before the start the full base
// duration; else timeStarted − timeReduction + duration − now, negative
// once over. cooldownTimeRemaining: zero before the claim, else
// timeClaimed − cooldownReduction + cooldown − now. A start or claim time
// later than now (stored while the device clock ran ahead of the trusted
// one) is pulled to now and written back at the question, so neither a
// mission nor its cooldown ever outlasts its length after the clock moves
// back.
//
// Operations that need a record or a state log, change nothing and return:
// Start without a record "Tried to start a mission without save data",
// FinishMission before the start "Mission not started", FinishCooldown
// before the claim "Mission not in cooldown" (tag "MissionAssignment").
// The crew may leave a started mission only once its time is up. Made
// shared (the generators make every one), so the service can keep the
// missions it follows.

#include "analytics/MissionReport.h"
#include "economy/records/CurrencyItem.h"
#include "engine/base/TimeSpan.h"
#include "hideout/IMissionAssignee.h"
#include "hideout/assignments/IAssignmentOf.h"
#include "hideout/missions/Mission.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Online {
class IDateTimeProvider;
}

namespace Vellgate::Hideout {
class IHideoutMissionSaveData;
struct SerializedMissionData;
} // namespace Vellgate::Hideout

namespace Vellgate::Hideout::Missions {

class MissionAssignment final : public Assignments::IAssignmentOf<IMissionAssignee>,
                                public std::enable_shared_from_this<MissionAssignment> {
public:
    MissionAssignment(Mission mission, float cooldownInMinutes, std::shared_ptr<IHideoutMissionSaveData> saveData,
                      std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider);

    // A number of minutes as a span of whole milliseconds, a half away from zero.
    static Engine::TimeSpan Minutes(double minutes);

    const std::string& assignmentId() const override { return _assignmentId; }
    Mission& mission() { return _mission; }
    const Mission& mission() const { return _mission; }
    float cooldownInMinutes() const { return _cooldownInMinutes; }
    std::map<int, IMissionAssignee*>& pendingAssignees() { return _pendingAssignees; }
    const std::map<int, IMissionAssignee*>& pendingAssignees() const { return _pendingAssignees; }
    const std::vector<IMissionAssignee*>& currentAssignees() const { return _assignees; }

    // The record in the save, changed in place; null without one.
    SerializedMissionData* saveData() const;
    // None removes the record.
    void setSaveData(std::optional<SerializedMissionData> data);
    bool hasSaveData() const { return saveData() != nullptr; }
    bool hasBeenStarted() const;
    bool onCooldown() const;
    bool hasReducedTime() const;
    // −1 without a record.
    int currentIndex() const;
    std::optional<std::string> paidFinishPrice() const;
    Engine::TimeSpan timeRemaining() const;
    Engine::TimeSpan cooldownTimeRemaining() const;

    void CreateSaveData(int index);
    void RemoveSaveData() { setSaveData(std::nullopt); }
    // The mission's multiplier and reward amounts into the record.
    void UpdateSaveDataRewards();
    // Every slot has a pending assignee.
    bool CanStart() const;
    void Start(float durationMultiplier, float cooldownDurationMultiplier);
    void StartCooldown();
    // After the price was paid; none for a free finish.
    void FinishMission(const std::optional<Economy::CurrencyItem>& finishPrice);
    void FinishCooldown();

    bool Loaded(std::span<IMissionAssignee* const> assignees) override;
    bool CanAssign(IMissionAssignee& assignee) override;
    bool CanUnassign(IMissionAssignee& assignee) override;
    void Assigned(IMissionAssignee& assignee) override;
    void Unassigned(IMissionAssignee& assignee) override;

    // The mission as its analytics report it now.
    Analytics::MissionReport Report() const;
    // "assignmentId:{0}, timeRemaining:{1}, mission:{2}".
    std::string ToString() const;

private:
    Mission _mission;
    std::string _assignmentId;
    float _cooldownInMinutes;
    std::shared_ptr<IHideoutMissionSaveData> _saveData;
    std::shared_ptr<Online::IDateTimeProvider> _dateTimeProvider;
    std::map<int, IMissionAssignee*> _pendingAssignees;
    std::vector<IMissionAssignee*> _assignees;
};

} // namespace Vellgate::Hideout::Missions
