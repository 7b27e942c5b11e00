#pragma once
// The workshop room's data asset: one level record per room level (entry 0
// the starting level, whose price is never asked for) and the icons of the
// upgrade popup's two stat lines.
//
// Fails: a list without a record is refused at load (InvalidDataError).

#include "hideout/HideoutRoomData.h"
#include "hideout/WorkshopRoomUpgrade.h"

#include <string>
#include <vector>

namespace Vellgate::Hideout {

class WorkshopRoomData final : public HideoutRoomData {
public:
    using Upgrade = WorkshopRoomUpgrade;
    std::vector<WorkshopRoomUpgrade> _upgrades;
    std::string _powerupsDurationStatSprite;
    std::string _powerupsMaxLevelStatSprite;

    static void CheckLoaded(const WorkshopRoomData& data) { RequireLevels(data._upgrades.size()); }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("WorkshopRoomData")
            .template Base<HideoutRoomData>()
            .Field("_upgrades", &WorkshopRoomData::_upgrades)
            .Field("_powerupsDurationStatSprite", &WorkshopRoomData::_powerupsDurationStatSprite)
            .Field("_powerupsMaxLevelStatSprite", &WorkshopRoomData::_powerupsMaxLevelStatSprite)
            .LoadCheck(&WorkshopRoomData::CheckLoaded);
    }
};

} // namespace Vellgate::Hideout
