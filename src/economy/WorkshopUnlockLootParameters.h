/*
 * Binds the room-unlock template to WorkshopRoom and adds reflection, which names
 * RoomUnlockLootParameters as the base instead of the template and exposes the inherited
 * InitializeType as taken through this class.
 */
#pragma once
// A reward that unlocks the hideout's workshop.

#include "economy/RoomUnlockLootParametersOf.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/WorkshopRoom.h"

namespace Vellgate::Economy {

class WorkshopUnlockLootParameters final : public RoomUnlockLootParametersOf<Hideout::WorkshopRoom> {
public:
    static void Reflect(Engine::TypeBuilder<WorkshopUnlockLootParameters>& t) {
        t.Name("WorkshopUnlockLootParameters")
            .Base<RoomUnlockLootParameters>()
            .Method("InitializeType", &WorkshopUnlockLootParameters::InitializeType);
    }
};

} // namespace Vellgate::Economy
