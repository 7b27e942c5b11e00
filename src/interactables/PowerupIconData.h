#pragma once
// What shows a powerup in the HUD and the menus: its icon (by name) and
// the icons of its upgrade tiers.

#include "hideout/upgrades/TierValueIconData.h"

#include <string>

namespace Vellgate::Interactables {

class PowerupIconData {
public:
    virtual ~PowerupIconData() = default;
    std::string icon;
    Hideout::Upgrades::TierValueIconData tierIconData;
};

} // namespace Vellgate::Interactables
