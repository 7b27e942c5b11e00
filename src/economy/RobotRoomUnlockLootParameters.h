/*
 * Binds the shared room unlock reward to the robot room and registers it for reflection.
 */
#pragma once
// A reward that unlocks the hideout's robot room.

#include "economy/RoomUnlockLootParametersOf.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/RobotRoom.h"

namespace Vellgate::Economy {

class RobotRoomUnlockLootParameters final : public RoomUnlockLootParametersOf<Hideout::RobotRoom> {
public:
    // The inherited InitializeType is registered on this type, so it is the version for
    // Hideout::RobotRoom; reflection sees RoomUnlockLootParameters as the direct base.
    static void Reflect(Engine::TypeBuilder<RobotRoomUnlockLootParameters>& t) {
        t.Name("RobotRoomUnlockLootParameters")
            .Base<RoomUnlockLootParameters>()
            .Method("InitializeType", &RobotRoomUnlockLootParameters::InitializeType);
    }
};

} // namespace Vellgate::Economy
