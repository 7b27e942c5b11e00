/*
 * Runs a mission's life cycle by reading and writing its record in the hideout save.
 * CreateSaveData makes the record, Start stamps the start time and both reductions, StartCooldown
 * stamps the claim, and the two Finish methods end a wait early by raising a reduction instead of
 * moving a time stamp. The state getters look the record up again at each call, so they follow
 * changes made to it elsewhere. The crew lists, by contrast, live only in this object and are not
 * written to the record here.
 */
#include "hideout/missions/MissionAssignment.h"

#include "core/logging/Log.h"
#include "economy/CurrencyParameters.h"
#include "economy/LootParameters.h"
#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "hideout/IHideoutMissionSaveData.h"
#include "hideout/SerializedMissionData.h"
#include "online/IDateTimeProvider.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::Hideout::Missions {

namespace {

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("MissionAssignment");
    return *log;
}

std::string IdOf(const Mission& mission) { return mission.generatorGuid() + std::to_string(mission.seed()); }

} // namespace

// The id is built from the _mission member, since the parameter has already been moved from; this
// needs _mission to stay declared before _assignmentId. The null checks in the body test the
// members for the same reason.
MissionAssignment::MissionAssignment(Mission mission, float cooldownInMinutes,
                                     std::shared_ptr<IHideoutMissionSaveData> saveData,
                                     std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider)
    : _mission(std::move(mission)), _assignmentId(IdOf(_mission)), _cooldownInMinutes(cooldownInMinutes),
      _saveData(std::move(saveData)), _dateTimeProvider(std::move(dateTimeProvider)) {
    if (!_saveData) throw Engine::ArgumentNullError("saveData");
    if (!_dateTimeProvider) throw Engine::ArgumentNullError("dateTimeProvider");
}

Engine::TimeSpan MissionAssignment::Minutes(double minutes) {
    return Engine::TimeSpan::FromMilliseconds(std::round(minutes * 60000.0));
}

// Gives a mutable record even from a const method, which is what lets the two remaining-time
// getters correct a stored time.
SerializedMissionData* MissionAssignment::saveData() const { return _saveData->GetMissionData(_assignmentId); }

void MissionAssignment::setSaveData(std::optional<SerializedMissionData> data) {
    _saveData->SetMissionData(_assignmentId, std::move(data));
}

bool MissionAssignment::hasBeenStarted() const {
    const SerializedMissionData* record = saveData();
    return record && record->timeStarted;
}

// Tests only that a claim time is stored, so it stays true after the cooldown has run out, for as
// long as the record keeps that time.
bool MissionAssignment::onCooldown() const {
    const SerializedMissionData* record = saveData();
    return record && record->timeClaimed;
}

// A stored reduction of zero length counts too, and Start writes one for a duration multiplier of
// 1.
bool MissionAssignment::hasReducedTime() const {
    const SerializedMissionData* record = saveData();
    return record && record->timeReduction;
}

int MissionAssignment::currentIndex() const {
    const SerializedMissionData* record = saveData();
    return record ? record->currentIndex : -1;
}

std::optional<std::string> MissionAssignment::paidFinishPrice() const {
    const SerializedMissionData* record = saveData();
    if (!record) return std::nullopt;
    return record->purchasedFinishedPrice;
}

Engine::TimeSpan MissionAssignment::timeRemaining() const {
    SerializedMissionData* record = saveData();
    const Engine::TimeSpan duration = Minutes(_mission.baseDurationInMinutes());
    if (!record || !record->timeStarted) return duration;
    const Engine::DateTime now = _dateTimeProvider->utcNow();
    if (*record->timeStarted > now) record->timeStarted = now;
    // For a 60 minute mission started at 12:00 with a 15 minute reduction, asking at 12:20 gives
    // 11:45 + 60 minutes − 12:20, so 25 minutes.
    return (*record->timeStarted - record->timeReduction.value_or(Engine::TimeSpan::Zero)) + duration - now;
}

Engine::TimeSpan MissionAssignment::cooldownTimeRemaining() const {
    SerializedMissionData* record = saveData();
    if (!record || !record->timeClaimed) return Engine::TimeSpan::Zero;
    const Engine::DateTime now = _dateTimeProvider->utcNow();
    if (*record->timeClaimed > now) record->timeClaimed = now;
    return (*record->timeClaimed - record->cooldownReduction.value_or(Engine::TimeSpan::Zero)) +
           Minutes(_cooldownInMinutes) - now;
}

// The record from ToRecord has no times in it, so a mission counts as not started once it is
// stored.
void MissionAssignment::CreateSaveData(int index) { setSaveData(_mission.ToRecord(index)); }

// Edits the existing record in place, which keeps its timing. Call it after
// RecalculateRewardAmounts, or the old amounts are stored again.
void MissionAssignment::UpdateSaveDataRewards() {
    SerializedMissionData* record = saveData();
    if (!record) return;
    record->rewardMultiplier = _mission.rewardMultiplier();
    record->rewards = Mission::SerializeRewards(_mission.reward());
}

// Compares counts only, so it relies on the pending map having an entry just for filled slots. A
// mission without slots can start at once.
bool MissionAssignment::CanStart() const { return _pendingAssignees.size() == _mission.slots().size(); }

void MissionAssignment::Start(float durationMultiplier, float cooldownDurationMultiplier) {
    SerializedMissionData* record = saveData();
    if (!record) {
        ClassLog().Error("Tried to start a mission without save data");
        return;
    }
    record->timeStarted = _dateTimeProvider->utcNow();
    // The multiplier is turned into time taken off: 0.75 on 60 minutes stores a reduction of 15
    // minutes. A multiplier above 1 gives a negative reduction, which lengthens the mission.
    const float shorter = (1.0f - durationMultiplier) * static_cast<float>(_mission.baseDurationInMinutes());
    record->timeReduction = Minutes(shorter);
    // Stored already at the start, though it has no effect until StartCooldown sets the claim
    // time.
    const float cooler = (1.0f - cooldownDurationMultiplier) * _cooldownInMinutes;
    record->cooldownReduction = Minutes(cooler);
}

// Does not check that the mission's time is up; that is left to the caller. A second call restarts
// the cooldown from now.
void MissionAssignment::StartCooldown() {
    if (SerializedMissionData* record = saveData()) record->timeClaimed = _dateTimeProvider->utcNow();
}

void MissionAssignment::FinishMission(const std::optional<Economy::CurrencyItem>& finishPrice) {
    SerializedMissionData* record = saveData();
    if (!record || !record->timeStarted) {
        ClassLog().Error("Mission not started");
        return;
    }
    // The price is kept as text, display name and count joined by an underscore. A free finish
    // stores "0" rather than nothing, so Report still passes it on as a finish price.
    if (finishPrice) {
        const std::string currency = finishPrice->type() ? finishPrice->type()->displayName() : std::string();
        record->purchasedFinishedPrice = currency + "_" + std::to_string(finishPrice->count());
    } else {
        record->purchasedFinishedPrice = "0";
    }
    // Replaces the reduction from Start instead of adding to it. With the whole base duration
    // taken off, timeRemaining comes to timeStarted − now, which is zero or less.
    record->timeReduction = Minutes(_mission.baseDurationInMinutes());
}

void MissionAssignment::FinishCooldown() {
    SerializedMissionData* record = saveData();
    if (!record || !record->timeClaimed) {
        ClassLog().Error("Mission not in cooldown");
        return;
    }
    // Has to be read before the reduction changes. With a 30 minute cooldown, 5 minutes reduced
    // and 10 passed, 15 are left; the reduction becomes 20 and the remaining time exactly zero.
    const Engine::TimeSpan left = cooldownTimeRemaining();
    record->cooldownReduction = record->cooldownReduction.value_or(Engine::TimeSpan::Zero) + left;
}

// Takes back the crew of a mission that was already running; for one not started it returns false
// and leaves the list as it was.
bool MissionAssignment::Loaded(std::span<IMissionAssignee* const> assignees) {
    if (!hasBeenStarted()) return false;
    _assignees.insert(_assignees.end(), assignees.begin(), assignees.end());
    return true;
}

bool MissionAssignment::CanAssign(IMissionAssignee&) {
    return _assignees.size() < _mission.slots().size() && !hasBeenStarted();
}

bool MissionAssignment::CanUnassign(IMissionAssignee&) {
    return !hasBeenStarted() || timeRemaining() <= Engine::TimeSpan::Zero;
}

// Adds without checking room or duplicates, so callers need to ask CanAssign first. The pointer is
// not owned and must be removed through Unassigned before the assignee goes away.
void MissionAssignment::Assigned(IMissionAssignee& assignee) { _assignees.push_back(&assignee); }

void MissionAssignment::Unassigned(IMissionAssignee& assignee) {
    const auto found = std::find(_assignees.begin(), _assignees.end(), &assignee);
    if (found != _assignees.end()) _assignees.erase(found);
}

Analytics::MissionReport MissionAssignment::Report() const {
    Analytics::MissionReport report;
    // This is the generator guid without the seed, so missions made with the same guid report the
    // same id, unlike assignmentId.
    report.missionId = _mission.generatorGuid();
    report.hasBeenStarted = hasBeenStarted();
    if (std::optional<std::string> paid = paidFinishPrice(); paid && !paid->empty())
        report.paidFinishPrice = std::move(paid);
    report.assignees.assign(_assignees.begin(), _assignees.end());
    report.slots = _mission.slotColors();
    for (const MissionLoot& reward : _mission.reward()) {
        const Economy::Loot& loot = reward.loot();
        // Reports amount(), not the base amount that is saved. A reward without loot is listed as
        // "null" with 0, which keeps its power requirement in the report.
        report.rewards.push_back({loot.parameters() ? loot.parameters()->name() : std::string("null"),
                                  loot.parameters() ? loot.amount() : 0, reward.powerRequirement()});
    }
    return report;
}

std::string MissionAssignment::ToString() const {
    return Engine::Format("assignmentId:{0}, timeRemaining:{1}, mission:{2}", _assignmentId, timeRemaining().ToString(),
                          _mission.ToString());
}

} // namespace Vellgate::Hideout::Missions
