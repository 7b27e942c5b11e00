#pragma once
// What changed a powerup's state: a pickup, the shield button, the
// powerup itself, or an infinite powerup.

#include <cstdint>

namespace Vellgate::Interactables {

enum class PowerupOrigin : std::int32_t {
    Pickup = 0,
    ShieldButton = 1,
    Internal = 2,
    Infinite = 3,
};

} // namespace Vellgate::Interactables
