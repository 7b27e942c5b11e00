/*
 * Allows room tokens to be paid once at least one hideout room is unlocked. The room store and the
 * unlock service sit in one static pair shared by all instances, which InitializeType fills and
 * allowedToPayout reads.
 */
#include "economy/RoomTokenParameters.h"

#include "core/injection/LazyService.h"
#include "economy/records/IUnlockService.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/HideoutRoom.h"
#include "hideout/RoomStore.h"

#include <algorithm>

namespace Vellgate::Economy {

namespace {
struct Services {
    Core::Injection::LazyService<Hideout::RoomStore> rooms;
    Core::Injection::LazyService<IUnlockService> unlocks;
};
Services& RoomTokenServices() {
    static Services services;
    return services;
}
} // namespace

// Both services are fetched before the scan, so a missing unlock service throws even when the
// store has no rooms. An empty store answers false, and the scan stops at the first unlocked room.
bool RoomTokenParameters::allowedToPayout() const {
    auto& services = RoomTokenServices();
    const auto& rooms = services.rooms.Get("RoomTokenParameters has no room store yet.").allRooms();
    const IUnlockService& unlocks = services.unlocks.Get("RoomTokenParameters has no unlock service yet.");
    return std::any_of(rooms.begin(), rooms.end(),
                       [&](const std::shared_ptr<Hideout::HideoutRoom>& room) { return unlocks.IsUnlocked(*room); });
}

// Replaces both entries together, so the room store and the unlock service in use come from the
// same call.
void RoomTokenParameters::InitializeType(Engine::Provider<Hideout::RoomStore> rooms,
                                         Engine::Provider<IUnlockService> unlocks) {
    RoomTokenServices() = {{std::move(rooms), nullptr}, {std::move(unlocks), nullptr}};
}

void RoomTokenParameters::ResetTypeForTests() { RoomTokenServices() = {}; }

void RoomTokenParameters::Reflect(Engine::TypeBuilder<RoomTokenParameters>& t) {
    t.Name("RoomTokenParameters")
        .Base<CurrencyParameters>()
        .Implements<IConditionalLoot>()
        .Method("InitializeType", &RoomTokenParameters::InitializeType);
}

} // namespace Vellgate::Economy
