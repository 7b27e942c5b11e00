#pragma once
// The hideout's workshop room. Least form: what every room has (unlock,
// levels and their prices, flags) with the locked or default presentation
// state; the workshop's upgrades and stat lines join with the workshop.

#include "hideout/HideoutRoomOf.h"
#include "hideout/WorkshopRoomData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Hideout {

class WorkshopRoom final : public HideoutRoomOf<WorkshopRoomData> {
public:
    WorkshopRoom(std::shared_ptr<RoomService> roomService, const WorkshopRoomData* data);

    std::string className() const override { return "WorkshopRoom"; }
    const RoomEffectsStateKey* GetCurrentState() const override { return LockedOrDefaultState(); }

    static void Reflect(Engine::TypeBuilder<WorkshopRoom>& t);
};

} // namespace Vellgate::Hideout
