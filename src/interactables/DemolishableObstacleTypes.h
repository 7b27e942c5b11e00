#pragma once
// The size classes of demolishable obstacles, which set their score.

#include <cstdint>

namespace Vellgate::Interactables {

enum class DemolishableObstacleTypes : std::int32_t {
    Small = 0,
    Big = 1,
    Ignored = 2,
};

} // namespace Vellgate::Interactables
