#pragma once
// The powerup handler as the powerup score bonus effects see it (the
// interactables' PowerupHandler answers it): its single powerup of a
// class, by the class name, or null when it has none.

#include <string_view>

namespace Vellgate::Crew {

class IBonusEffectPowerup;

class IBonusEffectPowerups {
public:
    virtual ~IBonusEffectPowerups() = default;
    virtual const IBonusEffectPowerup* FindBonusEffectPowerup(std::string_view className) const = 0;
};

} // namespace Vellgate::Crew
