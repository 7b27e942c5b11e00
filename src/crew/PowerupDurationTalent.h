#pragma once
// A talent: a longer duration of one duration powerup (the closed
// PowerupDurationBonusEffect of _powerup's class).

#include "crew/PowerupDurationWrapperOf.h"
#include "crew/Talent.h"

namespace Vellgate::Crew {

class PowerupDurationTalent final : public PowerupDurationWrapperOf<Talent, PowerupDurationTalent> {
public:
    static constexpr std::string_view ClassId = "PowerupDurationTalent";
};

} // namespace Vellgate::Crew
