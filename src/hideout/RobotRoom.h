#pragma once
// The robot room: what each level gives robots. The robot screen names the
// room level a robot's next star calls for (GetRoomLevelForStars), and the
// coin part of every robot level-up price is multiplied by the current
// level's coin multiplier (read at each price, so an upgrade counts at
// once). All values are read live from the current level's record.
//
// The coin multiplier reads as at least 0, so no robot price turns
// negative whatever the data.

#include "hideout/HideoutRoomOf.h"
#include "hideout/RobotRoomData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Hideout {

class RobotRoom final : public HideoutRoomOf<RobotRoomData> {
public:
    RobotRoom(std::shared_ptr<RoomService> roomService, const RobotRoomData* data);

    std::string className() const override { return "RobotRoom"; }
    int maxRobotStars() const;
    float coinPriceMultiplier() const;
    const RoomEffectsStateKey* GetCurrentState() const override { return LockedOrDefaultState(); }
    // The lowest level whose star rating reaches stars; −1 when none does.
    int GetRoomLevelForStars(int stars) const;

    static void Reflect(Engine::TypeBuilder<RobotRoom>& t);
};

} // namespace Vellgate::Hideout
