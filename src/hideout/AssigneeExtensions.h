#pragma once
// The mission power of an assignee as a mission counts it: its provided
// power raised by the mission room's current power boost,
// round-half-even((1 + boost × 0.01) × power) with the product in single
// precision, so a boost of 25 makes 30 into 38 and a boost of 0 leaves the
// power. The room is resolved once through the provider InitializeType
// hands over; its boost is read at every call, so a room upgrade counts at
// once.
//
// Fails: asked before InitializeType, InvalidOperationError.

#include "engine/reflect/Provider.h"

namespace Vellgate::Hideout {

class IMissionAssignee;
class MissionRoom;

class AssigneeExtensions {
public:
    AssigneeExtensions() = delete;

    static int GetMissionPower(const IMissionAssignee& assignee);
    // The same at a given boost (per cent), as the mission calculation
    // counts with the room upgrade it is handed.
    static int GetMissionPower(const IMissionAssignee& assignee, float powerBoost);

    static void InitializeType(Engine::Provider<MissionRoom> missionRoom);
    static void ResetTypeForTests();
};

} // namespace Vellgate::Hideout
