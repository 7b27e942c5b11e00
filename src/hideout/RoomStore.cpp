/*
 * Turns five separately typed room pointers into one fixed array of the base type and tells
 * reflection how to build the store. Each pointer passes a null check on its way into the array,
 * so a store that finished construction holds no empty entry.
 */
#include "hideout/RoomStore.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/MissionRoom.h"
#include "hideout/ResearchRoom.h"
#include "hideout/RobotRoom.h"
#include "hideout/VaultRoom.h"
#include "hideout/WorkshopRoom.h"

namespace Vellgate::Hideout {

namespace {
template <class TRoom>
std::shared_ptr<HideoutRoom> Required(std::shared_ptr<TRoom> room, const char* name) {
    // Runs inside the member initializer list, so a missing room stops construction before a store
    // exists.
    if (!room) throw Engine::ArgumentNullError(name);
    return room;
}
} // namespace

// Braced initializers run left to right, so with both workshopRoom and robotRoom null the error
// names "workshopRoom".
RoomStore::RoomStore(std::shared_ptr<VaultRoom> vaultRoom, std::shared_ptr<WorkshopRoom> workshopRoom,
                     std::shared_ptr<MissionRoom> missionRoom, std::shared_ptr<RobotRoom> robotRoom,
                     std::shared_ptr<ResearchRoom> researchRoom)
    : _allRooms{Required(std::move(vaultRoom), "vaultRoom"), Required(std::move(workshopRoom), "workshopRoom"),
                Required(std::move(missionRoom), "missionRoom"), Required(std::move(robotRoom), "robotRoom"),
                Required(std::move(researchRoom), "researchRoom")} {}

// The names pair with the constructor's parameters by position; keep both lists in the same order.
void RoomStore::Reflect(Engine::TypeBuilder<RoomStore>& t) {
    t.Name("RoomStore")
        .Constructor<std::shared_ptr<VaultRoom>, std::shared_ptr<WorkshopRoom>, std::shared_ptr<MissionRoom>,
                     std::shared_ptr<RobotRoom>, std::shared_ptr<ResearchRoom>>(
            {"vaultRoom", "workshopRoom", "missionRoom", "robotRoom", "researchRoom"});
}

} // namespace Vellgate::Hideout
