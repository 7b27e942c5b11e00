/*
 * Binds the room-unlock template to VaultRoom and adds reflection, which names
 * RoomUnlockLootParameters as the base instead of the template and exposes the inherited
 * InitializeType as taken through this class.
 */
#pragma once
// A reward that unlocks the hideout's vault room.

#include "economy/RoomUnlockLootParametersOf.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/VaultRoom.h"

namespace Vellgate::Economy {

class VaultRoomUnlockLootParameters final : public RoomUnlockLootParametersOf<Hideout::VaultRoom> {
public:
    static void Reflect(Engine::TypeBuilder<VaultRoomUnlockLootParameters>& t) {
        t.Name("VaultRoomUnlockLootParameters")
            .Base<RoomUnlockLootParameters>()
            .Method("InitializeType", &VaultRoomUnlockLootParameters::InitializeType);
    }
};

} // namespace Vellgate::Economy
