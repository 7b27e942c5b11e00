#pragma once
// One level of the workshop: its price and the duration bonus it grants,
// in per cent of an upgrade's first tier, added to every duration tier
// while the room is at this level. The two caps are carried for the
// designers; the tiers' own required room levels gate what is sold.

#include "hideout/HideoutUpgrade.h"

namespace Vellgate::Hideout {

class WorkshopRoomUpgrade final : public HideoutUpgrade {
public:
    int _durationUpgradeBonus = 0;
    int _durationUpgradeMaxLevel = 0;
    int _powerUpgradeMaxLevel = 0;

    int durationUpgradeBonus() const { return _durationUpgradeBonus; }
    int durationUpgradeMaxLevel() const { return _durationUpgradeMaxLevel; }
    int powerUpgradeMaxLevel() const { return _powerUpgradeMaxLevel; }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("WorkshopRoomUpgrade")
            .template Base<HideoutUpgrade>()
            .Field("_durationUpgradeBonus", &WorkshopRoomUpgrade::_durationUpgradeBonus)
            .Field("_durationUpgradeMaxLevel", &WorkshopRoomUpgrade::_durationUpgradeMaxLevel)
            .Field("_powerUpgradeMaxLevel", &WorkshopRoomUpgrade::_powerUpgradeMaxLevel);
    }
};

} // namespace Vellgate::Hideout
