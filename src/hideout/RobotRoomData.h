#pragma once
// The robot room's data asset: one level record per room level, entry 0 the
// level the room starts at.
//
// Fails: a list without a record is refused at load (InvalidDataError).

#include "hideout/HideoutRoomData.h"
#include "hideout/RobotRoomUpgrade.h"

#include <vector>

namespace Vellgate::Hideout {

class RobotRoomData final : public HideoutRoomData {
public:
    using Upgrade = RobotRoomUpgrade;
    std::vector<RobotRoomUpgrade> _upgrades;

    static void CheckLoaded(const RobotRoomData& data) { RequireLevels(data._upgrades.size()); }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("RobotRoomData")
            .template Base<HideoutRoomData>()
            .Field("_upgrades", &RobotRoomData::_upgrades)
            .LoadCheck(&RobotRoomData::CheckLoaded);
    }
};

} // namespace Vellgate::Hideout
