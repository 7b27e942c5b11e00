#pragma once
// The base of the rewards that unlock a hideout room or the hideout
// itself; it adds nothing but a name the room kinds share.

#include "economy/UnlockableLootParameters.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

class RoomUnlockLootParameters : public UnlockableLootParameters {
public:
    static void Reflect(Engine::TypeBuilder<RoomUnlockLootParameters>& t) {
        t.Name("RoomUnlockLootParameters").Base<UnlockableLootParameters>();
    }
};

} // namespace Vellgate::Economy
