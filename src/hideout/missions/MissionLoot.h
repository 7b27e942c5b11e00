#pragma once
// One reward of a mission: the loot and the crew strength needed to
// receive it. Text form "(powerRequirement:{0}, loot:{1})".

#include "economy/Loot.h"

#include <string>

namespace Vellgate::Hideout::Missions {

class MissionLoot {
public:
    MissionLoot() = default;
    MissionLoot(int powerRequirement, Economy::Loot loot)
        : _powerRequirement(powerRequirement), _loot(std::move(loot)) {}

    int powerRequirement() const { return _powerRequirement; }
    const Economy::Loot& loot() const { return _loot; }
    std::string ToString() const;

private:
    int _powerRequirement = 0;
    Economy::Loot _loot;
};

} // namespace Vellgate::Hideout::Missions
