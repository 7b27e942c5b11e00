#include "hideout/WorkshopRoom.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Hideout {

WorkshopRoom::WorkshopRoom(std::shared_ptr<RoomService> roomService, const WorkshopRoomData* data)
    : HideoutRoomOf(std::move(roomService), data, "WorkshopRoom") {
    Load();
}

void WorkshopRoom::Reflect(Engine::TypeBuilder<WorkshopRoom>& t) {
    t.Name("WorkshopRoom").Implements<Economy::IUnlock>();
}

} // namespace Vellgate::Hideout
