#pragma once
// One powerup as the powerup score bonus effects see it (the
// interactables' Powerup answers it): whether it is Active now (Inactive
// and Paused are not) and its lower-case class name.

#include <string>

namespace Vellgate::Crew {

class IBonusEffectPowerup {
public:
    virtual ~IBonusEffectPowerup() = default;
    virtual bool isActive() const = 0;
    virtual const std::string& lowerCaseName() const = 0;
};

} // namespace Vellgate::Crew
