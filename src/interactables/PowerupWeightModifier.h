#pragma once
// A running micro mission's raise of one powerup kind's spawn weight.

#include "interactables/PowerupType.h"

namespace Vellgate::Interactables {

struct PowerupWeightModifier {
    PowerupType powerupType = PowerupType::None;
    float powerupWeightModifier = 1.0f;
};

} // namespace Vellgate::Interactables
