/*
 * Binds the shared room unlock reward to the research room and registers it for reflection.
 */
#pragma once
// A reward that unlocks the hideout's research room.

#include "economy/RoomUnlockLootParametersOf.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/ResearchRoom.h"

namespace Vellgate::Economy {

class ResearchRoomUnlockLootParameters final : public RoomUnlockLootParametersOf<Hideout::ResearchRoom> {
public:
    // InitializeType is inherited from the template base, yet registered under this type; the base
    // named here is RoomUnlockLootParameters, not the template in between.
    static void Reflect(Engine::TypeBuilder<ResearchRoomUnlockLootParameters>& t) {
        t.Name("ResearchRoomUnlockLootParameters")
            .Base<RoomUnlockLootParameters>()
            .Method("InitializeType", &ResearchRoomUnlockLootParameters::InitializeType);
    }
};

} // namespace Vellgate::Economy
