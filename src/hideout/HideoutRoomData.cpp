/*
 * Refuses an empty level list, for which maxLevel would be -1 and level 0 have no record.
 */
#include "hideout/HideoutRoomData.h"

#include "engine/base/Errors.h"

namespace Vellgate::Hideout {

void HideoutRoomData::RequireLevels(std::size_t upgradeCount) {
    if (upgradeCount == 0) throw Engine::InvalidDataError("_upgrades: must hold at least the starting level");
}

} // namespace Vellgate::Hideout
