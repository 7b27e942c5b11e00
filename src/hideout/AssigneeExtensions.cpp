/*
 * Both overloads end in one formula: the one-argument call takes the boost from the mission room
 * kept in a function-local static and passes it on, while the two-argument call touches no shared
 * state.
 */
#include "hideout/AssigneeExtensions.h"

#include "core/injection/LazyService.h"
#include "core/util/NumberExtensions.h"
#include "hideout/IMissionAssignee.h"
#include "hideout/MissionRoom.h"

namespace Vellgate::Hideout {

namespace {

Core::Injection::LazyService<MissionRoom>& Room() {
    static Core::Injection::LazyService<MissionRoom> room;
    return room;
}

} // namespace

int AssigneeExtensions::GetMissionPower(const IMissionAssignee& assignee) {
    return GetMissionPower(assignee, Room().Get("The mission power has no mission room yet.").powerBoost());
}

int AssigneeExtensions::GetMissionPower(const IMissionAssignee& assignee, float powerBoost) {
    const float power = (1.0f + powerBoost * 0.01f) * static_cast<float>(assignee.missionPowerProvided());
    // A boost of 50 on a power of 15 gives 1.5 × 15 = 22.5, a tie that goes to the even 22.
    return Core::Util::NumberExtensions::RoundToInt(power);
}

void AssigneeExtensions::InitializeType(Engine::Provider<MissionRoom> missionRoom) {
    Room() = {std::move(missionRoom), nullptr};
}

void AssigneeExtensions::ResetTypeForTests() { Room() = {}; }

} // namespace Vellgate::Hideout
