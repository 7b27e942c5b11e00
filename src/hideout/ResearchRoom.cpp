#include "hideout/ResearchRoom.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Hideout {

ResearchRoom::ResearchRoom(std::shared_ptr<RoomService> roomService, const ResearchRoomData* data)
    : HideoutRoomOf(std::move(roomService), data, "ResearchRoom") {
    Load();
}

void ResearchRoom::Reflect(Engine::TypeBuilder<ResearchRoom>& t) {
    t.Name("ResearchRoom").Implements<Economy::IUnlock>().Implements<IResearchRoom>();
}

} // namespace Vellgate::Hideout
