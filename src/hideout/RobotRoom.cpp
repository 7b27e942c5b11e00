/*
 * Answers what the robot room's current level grants, reading the level record on each call and
 * falling back to fixed values while there is none. The lookup by stars goes through all levels
 * instead.
 */
#include "hideout/RobotRoom.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Vellgate::Hideout {

RobotRoom::RobotRoom(std::shared_ptr<RoomService> roomService, const RobotRoomData* data)
    : HideoutRoomOf(std::move(roomService), data, "RobotRoom") {
    Load();
}

int RobotRoom::maxRobotStars() const {
    const RobotRoomUpgrade* upgrade = currentUpgrade();
    // Without a current record this gives a default record's rating, 3.
    return upgrade ? upgrade->maxRobotStars() : RobotRoomUpgrade{}.maxRobotStars();
}

float RobotRoom::coinPriceMultiplier() const {
    const RobotRoomUpgrade* upgrade = currentUpgrade();
    return upgrade ? std::max(0.0f, upgrade->coinPriceMultiplier()) : 1.0f;
}

// Searching upward makes the first match the lowest level: with ratings 3, 4 and 5, stars 4 gives
// level 1 and stars 6 gives -1.
int RobotRoom::GetRoomLevelForStars(int stars) const {
    for (int level = 0; level <= maxLevel(); ++level)
        if (GetUpgrade(level)->maxRobotStars() >= stars) return level;
    return -1;
}

void RobotRoom::Reflect(Engine::TypeBuilder<RobotRoom>& t) { t.Name("RobotRoom").Implements<Economy::IUnlock>(); }

} // namespace Vellgate::Hideout
