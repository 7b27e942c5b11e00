#pragma once
// A reward kind that names a powerup (the powerup unlock rewards); the
// infinite-powerup reward activates the powerup its inner reward names.

#include "interactables/PowerupType.h"

namespace Vellgate::Economy {

class IPowerupTypeData {
public:
    virtual ~IPowerupTypeData() = default;
    virtual Interactables::PowerupType powerupType() const = 0;
};

} // namespace Vellgate::Economy
