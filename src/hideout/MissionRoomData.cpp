/*
 * Refuses mission room data whose level records could not be indexed or would give negative
 * counts, stopping at the first bad field.
 */
#include "hideout/MissionRoomData.h"

#include "engine/base/Errors.h"

namespace Vellgate::Hideout {

void MissionRoomData::CheckLoaded(const MissionRoomData& data) {
    RequireLevels(data._upgrades.size());
    for (std::size_t level = 0; level < data._upgrades.size(); ++level) {
        const MissionRoomUpgrade& upgrade = data._upgrades[level];
        // Names the record in the error, as in "_upgrades[2]._missionSlots" for the third level.
        const std::string where = "_upgrades[" + std::to_string(level) + "].";
        if (upgrade._missionSlots < 0) throw Engine::InvalidDataError(where + "_missionSlots: must not be negative");
        if (upgrade._maxMissionPool < 0)
            throw Engine::InvalidDataError(where + "_maxMissionPool: must not be negative");
    }
}

} // namespace Vellgate::Hideout
