#pragma once
// The five hideout rooms in the one order everything that walks them uses:
// vault, workshop, mission, robot, research.
//
// Fails: constructed without one of the rooms, ArgumentNullError naming it.

#include <array>
#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Hideout {

class HideoutRoom;
class MissionRoom;
class ResearchRoom;
class RobotRoom;
class VaultRoom;
class WorkshopRoom;

class RoomStore final {
public:
    RoomStore(std::shared_ptr<VaultRoom> vaultRoom, std::shared_ptr<WorkshopRoom> workshopRoom,
              std::shared_ptr<MissionRoom> missionRoom, std::shared_ptr<RobotRoom> robotRoom,
              std::shared_ptr<ResearchRoom> researchRoom);

    const std::array<std::shared_ptr<HideoutRoom>, 5>& allRooms() const { return _allRooms; }

    static void Reflect(Engine::TypeBuilder<RoomStore>& t);

private:
    std::array<std::shared_ptr<HideoutRoom>, 5> _allRooms;
};

} // namespace Vellgate::Hideout
