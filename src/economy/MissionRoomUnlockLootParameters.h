/*
 * Fixes the room unlock reward to the mission room and adds only its own registration.
 */
#pragma once
// A reward that unlocks the hideout's mission room.

#include "economy/RoomUnlockLootParametersOf.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/MissionRoom.h"

namespace Vellgate::Economy {

class MissionRoomUnlockLootParameters final : public RoomUnlockLootParametersOf<Hideout::MissionRoom> {
public:
    static void Reflect(Engine::TypeBuilder<MissionRoomUnlockLootParameters>& t) {
        // The template is left out of the registered bases: RoomUnlockLootParameters is named
        // directly, and InitializeType is inherited, not declared here.
        t.Name("MissionRoomUnlockLootParameters")
            .Base<RoomUnlockLootParameters>()
            .Method("InitializeType", &MissionRoomUnlockLootParameters::InitializeType);
    }
};

} // namespace Vellgate::Economy
