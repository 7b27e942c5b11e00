#pragma once
// A perk: a longer duration of one duration powerup (the closed
// PowerupDurationBonusEffect of _powerup's class).

#include "crew/Perk.h"
#include "crew/PowerupDurationWrapperOf.h"

namespace Vellgate::Crew {

class PowerupDurationPerk final : public PowerupDurationWrapperOf<Perk, PowerupDurationPerk> {
public:
    static constexpr std::string_view ClassId = "PowerupDurationPerk";
};

} // namespace Vellgate::Crew
